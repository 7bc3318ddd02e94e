/*
 * Gives the league tests their way to the list through the navbar, sample leagues for overridden
 * server answers, and access to the rows on screen.
 */
#pragma once

#include "screens/home/HomeRig.h"
#include "screens/leagues/PanelLeagues.h"

namespace kestrova {

/// A journey to the league screens, whose neighbours can stand in.
class LeagueJourney : public HomeRig
{
public:
    void OpenLeagues()
    {
        Tap(Tr("TXT_NAVBAR_LEAGUES"));
        WaitFor<PanelLeagues>();
        Settle();
    }

    static ReceiveDataMyLeagues League(const QString& name, std::uint32_t teams = 8)
    {
        ReceiveDataMyLeagues league;
        league.Id = Guid::NewGuid();
        league.LeagueName = name;
        league.NumberOfTeamInLeague = teams;
        league.AveragePoint = 41;
        league.LeagueDetail = "Slogan of " + name;
        return league;
    }

    // The leagues panel must be open, as both lookups are dereferenced unchecked.
    RecyclingList& Rows() const { return *Find<PanelLeagues>()->findChild<RecyclingList*>(); }
};

} // namespace kestrova
