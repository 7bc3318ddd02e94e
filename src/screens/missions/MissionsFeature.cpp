/*
 * Makes the missions screen reachable by its panel type, both for direct requests and as a target
 * of the queue.
 */
#include "screens/missions/PanelMissions.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterMissionsFeature(ServiceStack&)
{
    Providers::Plain<PanelMissions>(PanelTypes::Missions);
    Providers::QueueTarget(PanelTypes::Missions, TargetPanel::Missions);
}

} // namespace kestrova
