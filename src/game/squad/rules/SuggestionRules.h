#pragma once

#include "game/squad/model/SquadData.h"

/// Where a suggested footballer goes in a squad, if anywhere.
namespace kestrova::SuggestionRules {

/// The first free slot of the position, starters before the bench. The golden substitute's is never offered.
std::optional<int> FreeSlot(const SquadData& squad, PositionType position);

/// False for a second goalkeeper, for a second forward where one plays alone, and where no slot is free.
bool Admits(const SquadData& squad, PositionType position);

} // namespace kestrova::SuggestionRules
