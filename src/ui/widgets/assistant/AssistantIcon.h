#pragma once

#include "user/UserManager.h"

namespace kestrova {

/// The art of the signed-in user's assistant, who dresses up for a legend.
inline QString ChangeAssistantSprite()
{
    return UserManager::Instance()->IsLegend() ? "assistant_icon_legend" : "assistant_icon";
}

} // namespace kestrova
