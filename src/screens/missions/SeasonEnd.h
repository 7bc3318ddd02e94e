#pragma once

#include "ui/panels/navigation/PanelService.h"

#include <algorithm>
#include <optional>

namespace kestrova::SeasonEnd {

/// Whether a mission to `panel` stays out of the lists once the season has finished.
inline bool IsIgnored(std::optional<PanelTypes> panel, bool seasonFinished)
{
    const auto& list = PanelService::IgnoredPanelTypesWhenSeasonFinished;
    return seasonFinished && panel && std::ranges::find(list, *panel) != list.end();
}

/// Whether a mission to `panel` shows as done once the season has finished.
inline bool IsDisabled(std::optional<PanelTypes> panel, bool seasonFinished)
{
    const auto& list = PanelService::DisabledPanelTypesWhenSeasonFinished;
    return seasonFinished && panel && std::ranges::find(list, *panel) != list.end();
}

} // namespace kestrova::SeasonEnd
