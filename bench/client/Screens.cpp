#include "bench/client/Screens.h"

#include "bench/client/Driving.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova::bench {

namespace {

/// Long enough for a screen's opening or closing animation.
constexpr Seconds Rest = 400ms;

} // namespace

Task<> Approach(Screen screen)
{
    if (StandalonePanelService::CurrentPanelType() == screen.from)
        co_return;
    co_await Open({screen.from});
    co_await Delay(Rest);
}

PanelTask Open(Screen screen)
{
    const QPointer<MyUI> panel = co_await PanelService::OpenPanel(screen.type, screen.data);
    // Its start step, which may ask for more, comes in the next frame.
    co_await NextFrame();
    co_await AnswersIn();
    co_await Draw();
    co_return panel;
}

Task<> Close(QPointer<MyUI> panel)
{
    co_await Delay(Rest);
    const auto* screen = qobject_cast<BasePanel*>(panel);
    if (screen && screen->ClosesOtherPanels())
        co_return co_await Restart();
    if (panel && panel != StandalonePanelService::CurrentStandalonePanel())
        panel->DeActivate();
    else if (StandalonePanelService::CurrentPanelType() != PanelTypes::Home)
        co_await Open({PanelTypes::Home});
    co_await Delay(Rest);
}

} // namespace kestrova::bench
