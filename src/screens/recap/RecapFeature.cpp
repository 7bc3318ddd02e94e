#include "screens/recap/PanelRecap.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

namespace {

/// The card-game flag comes with the recap, and the screen reads it as it is made. Without a recap the screen says
/// that there is none yet.
PanelTask OpenRecap()
{
    const std::optional<DataSeasonEndRecap> recap = co_await Providers::FetchMaybe<Opcodes::GetRecapData>();
    if (recap)
        ServerSwitches::Instance()->SetIsCardGameActive(recap->IsCardGameActive);
    auto& screen = Providers::Create<PanelRecap>();
    if (recap)
        screen.SetData(*recap);
    else
        screen.SetEmpty(true);
    co_return &screen;
}

} // namespace

void RegisterRecapFeature(ServiceStack&)
{
    Providers::Custom(PanelTypes::Recap, OpenRecap);
}

} // namespace kestrova
