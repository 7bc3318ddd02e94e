#pragma once

#include "game/squad/model/SquadData.h"

#include <QFlags>

namespace kestrova {

/// A held joker that a squad makes no use of. Protection is never reported: every added footballer gets it.
enum class UnusedJokerFlag
{
    None = 0,
    UnusedGoldenSubstitute = 1,
    UnusedGoldenSubstitutePlus = 2,
    UnusedSecondCaptain = 4,
    UnusedProtectionCard = 8,
    UnusedGreatQueintet = 16
};
using UnusedJokerFlags = QFlags<UnusedJokerFlag>;

/// How the jokers that a squad uses compare with those that are held.
namespace JokerRules {

/// The footballers that one club may have in a squad; GreatQuintet allows one more.
inline constexpr int ClubLimit = 4;

/// The code for using a joker that is not held.
SquadError CheckUsedJokers(const SquadData& squad, const JokerList& held);
UnusedJokerFlags FindUnused(const SquadData& squad, const JokerList& held);

} // namespace JokerRules
} // namespace kestrova
