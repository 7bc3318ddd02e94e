#pragma once

#include "core/Guid.h"
#include "protocol/Enumerations.h"

// Questions that several parts of the pitch ask about the user and the week.
namespace kestrova::PitchRules {

/// False also while the jokers are not known yet, as they may not be for a read-only pitch.
bool OwnsJoker(JokerRewardTypes joker);
/// Two absent ids count as the same week.
bool IsCurrentWeek(const std::optional<Guid>& weekId);

} // namespace kestrova::PitchRules
