#include "screens/tournament/PanelTournament.h"
#include "ui/dialogs/info/DialogComingSoon.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// The screen opens only while the tournament runs; otherwise the coming-soon notice stands in for it.
PanelTask OpenTournament()
{
    const DataTournamentConfigs configs = co_await Providers::Fetch<Opcodes::TournamentConfigs>();
    if (configs.State == OneOnOneTournamentStates::Passive) {
        Providers::Create<DialogComingSoon>().SetAutoClose(true);
        co_return nullptr;
    }
    co_return &Providers::Create<PanelTournament>();
}

} // namespace

void RegisterTournamentFeature(ServiceStack&)
{
    Providers::Custom(PanelTypes::Tournament, OpenTournament);
    Providers::QueueTarget(PanelTypes::Tournament, TargetPanel::Tournament);
}

} // namespace kestrova
