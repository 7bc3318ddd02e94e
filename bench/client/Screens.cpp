#include "bench/client/Screens.h"

#include "bench/client/Driving.h"
#include "game/squad/SquadService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

#include "records.inc"
// The tutorial overlay's record lies with the overlay, in the game layer.
#include "game/tutorial/overlay/TutorialMask.h"

namespace kestrova::bench {

namespace {

/// Long enough for a screen's opening or closing animation.
constexpr Seconds Rest = 400ms;

/// A footballer of the user's saved squad, for the samples.
std::shared_ptr<const SquadPlayer> SampleFootballer()
{
    return std::make_shared<SquadPlayer>(SquadPlayer::From(SquadService::Instance()->GetSquad(0).Players.at(5)));
}

std::map<PanelTypes, Screen> Samples()
{
    std::map<PanelTypes, Screen> samples;
    const auto Sample = [&](PanelTypes type) -> Screen& { return samples[type] = {type}; };
#include "samples.inc"
    return samples;
}

} // namespace

Screen ScreenOf(PanelTypes type)
{
    return Samples().try_emplace(type, Screen{type}).first->second;
}

std::vector<Screen> Screens()
{
    std::vector<Screen> screens;
    for (const PanelTypes type : EnumValues<PanelTypes>()) {
        if (!PanelService::IsRegistered(type))
            continue;
        if (const Screen screen = ScreenOf(type); screen.data || PanelService::ProviderOf(type).open)
            screens.push_back(screen);
        else
            std::fprintf(stderr, "bench: skipped %s, which has no sample data\n", qUtf8Printable(EnumName(type)));
    }
    return screens;
}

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
