#include "bench/samples/Samples.h"

#include "game/squad/SquadService.h"

#include "records.inc"
// The tutorial overlay's record lies with the overlay, in the game layer.
#include "game/tutorial/overlay/TutorialMask.h"

#include <cstdio>
#include <map>

namespace kestrova::bench {

namespace {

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

} // namespace kestrova::bench
