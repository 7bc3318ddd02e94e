#include "screens/recap/PanelRecap.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

namespace {

/// The card-game flag comes with the recap, and the screen reads it as it is made.
PanelTask OpenRecap()
{
    const DataSeasonEndRecap recap = co_await Providers::Fetch<Opcodes::GetRecapData>();
    ServerSwitches::Instance()->SetIsCardGameActive(recap.IsCardGameActive);
    auto& screen = Providers::Create<PanelRecap>();
    screen.SetData(recap);
    co_return &screen;
}

} // namespace

void RegisterRecapFeature(ServiceStack&)
{
    Providers::Custom(PanelTypes::Recap, OpenRecap);
}

} // namespace kestrova
