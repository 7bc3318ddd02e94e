/*
 * Registers one screen class under two panel types, where the callback's league flag is what sets
 * them apart, and gives each type its own queue target.
 */
#include "screens/predictions/PanelSeer.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterPredictionsFeature(ServiceStack&)
{
    Providers::Plain<PanelSeer>(PanelTypes::FootballSeerMan, [](PanelSeer& panel) { panel.SetIsManLeague(true); });
    Providers::Plain<PanelSeer>(PanelTypes::FootballSeerWoman, [](PanelSeer& panel) { panel.SetIsManLeague(false); });
    Providers::QueueTarget(PanelTypes::FootballSeerMan, TargetPanel::SeerMan);
    Providers::QueueTarget(PanelTypes::FootballSeerWoman, TargetPanel::SeerWoman);
}

} // namespace kestrova
