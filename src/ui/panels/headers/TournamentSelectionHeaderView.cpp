#include "ui/panels/headers/TournamentSelectionHeaderView.h"

#include "core/Log.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/headers/HeaderViewUtil.h"

namespace kestrova {

void TournamentSelectionHeaderView::Init(const Data& data)
{
    InitButtons(data.buttons);
    ReplaceHandler(onSelectTournament, data.selectedTournamentChangedAction);
    InitDropdown(data.type, HeaderViewUtil::GetTournamentOption(data.tournaments), data.selectedOption, {});
}

void TournamentSelectionHeaderView::SetSelectedTournament(const DataTournament& tournament)
{
    _selectedTournament = tournament;
    onSelectTournament.Raise(tournament);
}

void TournamentSelectionHeaderView::OnIdSelected(const Guid& id)
{
    if (const auto tournament = EnvironmentVariable::Instance()->GetTournament(id))
        SetSelectedTournament(*tournament);
}

void TournamentSelectionHeaderView::OnInvalidKey(const QString& key)
{
    Log::Error("Tournament Id : {0} is not valid", key);
}

} // namespace kestrova
