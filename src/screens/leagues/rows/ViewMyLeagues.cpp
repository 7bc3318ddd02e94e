/*
 * Binds one of the user's leagues to a row and opens its standings on a tap, always as a member
 * and without a password.
 */
#include "screens/leagues/rows/ViewMyLeagues.h"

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
    ReceiveDataMyLeagues league = _data;
    league.StartWeek = _leagueStartWeek;
    // The team count is passed as the ranking.
    LeagueRow::OpenStandings(league, true, static_cast<int>(_data.NumberOfTeamInLeague), false);
}

} // namespace kestrova
