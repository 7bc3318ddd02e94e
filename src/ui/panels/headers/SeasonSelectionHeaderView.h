#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/RecordSelection.h"

namespace kestrova {

/// A header bar that chooses a general season.
class SeasonSelectionHeaderView : public SelectionHeaderView, public RecordSelection<ReceiveDataGeneralSeason>
{
    Q_OBJECT
    QML_ELEMENT

public:
    SeasonSelectionHeaderView() : RecordSelection(static_cast<SelectionHeaderView&>(*this)) {}

    const std::optional<ReceiveDataGeneralSeason>& SelectedSeason() const { return Selected(); }
    void SetSelectedSeason(const ReceiveDataGeneralSeason& season) { SetSelected(season); }
    Event<ReceiveDataGeneralSeason>& SelectedSeasonChanged = SelectedChanged;

protected:
    DropdownOptions Options(std::vector<ReceiveDataGeneralSeason> seasons) const override;
    std::optional<ReceiveDataGeneralSeason> Find(const Guid& id) const override;
};

/// A screen that derives from this gets such a bar when it is opened.
class ISeasonSelectionHeader : public IHeaderHolder<SeasonSelectionHeaderView>
{
public:
    virtual SeasonSelectionHeaderView::Data SeasonHeaderData() = 0;
    SeasonSelectionHeaderView* SeasonHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
