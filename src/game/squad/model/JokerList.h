#pragma once

#include "protocol/Enumerations.h"

#include <vector>

namespace kestrova {

/// The kinds of joker that a user holds for a week.
using JokerList = std::vector<JokerRewardTypes>;

inline bool Holds(const JokerList& jokers, JokerRewardTypes kind)
{
    return std::ranges::find(jokers, kind) != jokers.end();
}

} // namespace kestrova
