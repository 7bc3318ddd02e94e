#include "screens/fan_league/PanelFanLeague.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

// The ranking of the current week comes first, and the screen opens on it: on none, with its empty look.
PanelTask OpenFanLeague()
{
    const auto ranking = co_await Providers::FetchOrEmpty<Opcodes::FanLeagueTribuneGetTribunes>(std::optional<Guid>());
    PanelFanLeague& panel = Providers::Create<PanelFanLeague>();
    panel.SetDatas(ranking);
    panel.SetState(PanelFanLeagueState::SelectedTeamOrderPoint);
    co_return QPointer<MyUI>(&panel);
}

} // namespace

void RegisterFanLeagueFeature(ServiceStack&)
{
    Providers::Custom(PanelTypes::FanLeague, OpenFanLeague);
    Providers::QueueTarget(PanelTypes::FanLeague, TargetPanel::FanLeague);
}

} // namespace kestrova
