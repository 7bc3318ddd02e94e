#pragma once

#include "protocol/records/TournamentRecords.h"
#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// A header bar that chooses a tournament. It starts hidden, so its first choice is not reported.
class TournamentSelectionHeaderView : public SelectionHeaderView
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Data
    {
        std::vector<DataTournament> tournaments{};
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const DataTournament&)> selectedTournamentChangedAction{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data);

    const std::optional<DataTournament>& SelectedTournament() const { return _selectedTournament; }
    /// Reports `tournament` like a choice of the player's; the dropdown stays as it is.
    void SetSelectedTournament(const DataTournament& tournament);

    Event<DataTournament> onSelectTournament;

protected:
    void OnIdSelected(const Guid& id) override;
    void OnInvalidKey(const QString& key) override;

private:
    std::optional<DataTournament> _selectedTournament;
};

/// A screen that derives from this gets such a bar when it is opened.
class ITournamentSelectionHeader : public IHeaderHolder<TournamentSelectionHeaderView>
{
public:
    virtual TournamentSelectionHeaderView::Data TournamentHeaderData() = 0;
    TournamentSelectionHeaderView* TournamentHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
