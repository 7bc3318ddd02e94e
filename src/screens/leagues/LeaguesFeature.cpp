/*
 * Ties each league panel type to the screen class that serves it, along with the method that takes
 * its data and the variant it is shown in.
 */
#include "screens/leagues/PanelLeagues.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/PanelJoinLeague.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterLeaguesFeature(ServiceStack&)
{
    Providers::Plain<PanelLeagues>(PanelTypes::Leagues);
    Providers::QueueTarget(PanelTypes::Leagues, TargetPanel::Leagues);
    Providers::Plain<PanelJoinLeague>(PanelTypes::JoinLeague);
    // The same class as the line above; only the variant sets the legend form apart.
    Providers::Plain<PanelJoinLeague>(PanelTypes::LegendJoinLeague, {.variant = int(LeagueState::Legend)});
    Providers::WithData<PanelCreateLeague, PanelCreateLeagueProvider::Data>(PanelTypes::CreateLeague,
                                                                            &PanelCreateLeague::Open);
    // Open takes the default provider's Data, so the legend provider's Data has to be usable as
    // that type.
    Providers::WithData<PanelCreateLeague, PanelCreateLegendLeagueProvider::Data>(
        PanelTypes::CreateLegendLeague, &PanelCreateLeague::Open, {.variant = int(LeagueState::Legend)});
    Providers::WithData<PanelLeagueDetail, PanelLeagueDetailProvider::Data>(PanelTypes::LeagueDetail,
                                                                            &PanelLeagueDetail::Open);
}

} // namespace kestrova
