#include "screens/leagues/PanelLeagues.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterLeaguesFeature(ServiceStack&)
{
    Providers::Plain<PanelLeagues>(PanelTypes::Leagues);
    Providers::QueueTarget(PanelTypes::Leagues, TargetPanel::Leagues);
}

} // namespace kestrova
