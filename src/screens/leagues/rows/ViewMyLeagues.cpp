#include "screens/leagues/rows/ViewMyLeagues.h"

#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void ViewMyLeagues::SetData(const ReceiveDataMyLeagues& league)
{
    _data = league;
    _leagueStartWeek = league.StartWeek;
    ShowLeague(league);
}

void ViewMyLeagues::Registration()
{
    LeagueRow::Registration();
    btnSelf->Clicked.Subscribe(this, &ViewMyLeagues::OpenStandings);
}

void ViewMyLeagues::OpenStandings()
{
    UserManager* user = UserManager::Instance();
    ReceiveDataLeagueDetail detail;
    detail.leagueName = _data.LeagueName;
    detail.leagueDetail = _data.LeagueDetail;
    detail.username = user->AccountDetails().Username();
    detail.userPoint = 0;
    detail.isUserInThisLeague = true;
    detail.userRanking = static_cast<int>(_data.NumberOfTeamInLeague);
    detail.isUserOwnerOfTheLeague = _data.OwnerId == user->UserId();
    detail.numberOfTeams = _data.NumberOfTeamInLeague;
    detail.startWeek = _leagueStartWeek;
    PanelService::OpenPanel(
        PanelTypes::LeagueDetail,
        PanelLeagueDetailProvider::Data{
            .id = _data.Id, .leagueDetail = detail, .state = State(), .mySponsoredLeague = _data.MySponsoredLeague});
}

} // namespace kestrova
