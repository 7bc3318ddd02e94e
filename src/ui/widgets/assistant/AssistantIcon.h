#pragma once

#include "user/state/LegendStatus.h"

namespace kestrova {

/// The art of the signed-in user's assistant, who dresses up for a legend.
inline QString ChangeAssistantSprite()
{
    return LegendStatus::Instance()->IsLegend() ? "assistant_icon_legend" : "assistant_icon";
}

} // namespace kestrova
