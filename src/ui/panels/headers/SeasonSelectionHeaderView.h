#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// A header bar that chooses a general season.
class SeasonSelectionHeaderView : public SelectionHeaderView
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Data
    {
        /// A language key.
        QString title{};
        std::vector<ReceiveDataGeneralSeason> seasons{};
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const ReceiveDataGeneralSeason&)> selectedSeasonChangedAction{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data);

    const std::optional<ReceiveDataGeneralSeason>& SelectedSeason() const { return _selectedSeason; }
    /// Reports `season` like a choice of the player's; the dropdown stays as it is.
    void SetSelectedSeason(const ReceiveDataGeneralSeason& season);

    Event<ReceiveDataGeneralSeason> SelectedSeasonChanged;

protected:
    void OnIdSelected(const Guid& id) override;

private:
    std::optional<ReceiveDataGeneralSeason> _selectedSeason;
};

/// A screen that derives from this gets such a bar when it is opened.
class ISeasonSelectionHeader : public IHeaderHolder<SeasonSelectionHeaderView>
{
public:
    virtual SeasonSelectionHeaderView::Data SeasonHeaderData() = 0;
    SeasonSelectionHeaderView* SeasonHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
