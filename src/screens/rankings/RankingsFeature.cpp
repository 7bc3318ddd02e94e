/*
 * Ties three panel types to the one rankings panel, each with a check that its own reference data
 * is set and the tab method to call on the panel.
 */
#include "foundation/reference/EnvironmentVariable.h"
#include "screens/rankings/PanelRanking.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterRankingsFeature(ServiceStack&)
{
    // The instance is looked up whenever a check runs, not held from registration.
    const auto reference = [] { return EnvironmentVariable::Instance(); };
    Providers::Waiting<PanelRanking>(
        PanelTypes::OverallRanking, [reference] { return reference()->IsGeneralSeasonSet(); },
        &PanelRanking::OnBtnGeneralRankingClicked);
    Providers::Waiting<PanelRanking>(
        PanelTypes::ArenaRanking, [reference] { return reference()->IsDataArenaSet(); },
        &PanelRanking::OnBtnArenaRankingClicked);
    Providers::Waiting<PanelRanking>(
        PanelTypes::WeeklyRanking, [reference] { return reference()->IsWeeksSet(); },
        &PanelRanking::OnBtnWeeklyRankingClicked);
}

} // namespace kestrova
