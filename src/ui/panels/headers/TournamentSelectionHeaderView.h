#pragma once

#include "protocol/records/TournamentRecords.h"
#include "ui/panels/headers/RecordSelection.h"

namespace kestrova {

/// A header bar that chooses a tournament. It starts hidden, so its first choice is not reported.
class TournamentSelectionHeaderView : public SelectionHeaderView, public RecordSelection<DataTournament>
{
    Q_OBJECT
    QML_ELEMENT

public:
    TournamentSelectionHeaderView() : RecordSelection(static_cast<SelectionHeaderView&>(*this)) {}

    const std::optional<DataTournament>& SelectedTournament() const { return Selected(); }
    void SetSelectedTournament(const DataTournament& tournament) { SetSelected(tournament); }
    Event<DataTournament>& onSelectTournament = SelectedChanged;

protected:
    DropdownOptions Options(std::vector<DataTournament> tournaments) const override;
    std::optional<DataTournament> Find(const Guid& id) const override;
    /// The tournament's dropdown keeps the label of its template.
    bool LabelsItsDropdown() const override { return false; }
    void OnInvalidKey(const QString& key) override;
};

/// A screen that derives from this gets such a bar when it is opened.
class ITournamentSelectionHeader : public IHeaderHolder<TournamentSelectionHeaderView>
{
public:
    virtual TournamentSelectionHeaderView::Data TournamentHeaderData() = 0;
    TournamentSelectionHeaderView* TournamentHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
