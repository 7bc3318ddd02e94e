#pragma once

#include "foundation/formatting/PositionType.h"
#include "game/squad/model/Slots.h"

namespace kestrova {

// clang-format off
/// The numbers are the formation preset ids that squads carry.
KESTROVA_ENUM(FormationType,
    F442 = 0,
    F451 = 1,
    F433 = 2,
    F532 = 3,
    F541 = 4,
    F343 = 5,
    F352 = 6)
// clang-format on

/// The position text of a coach.
inline constexpr auto TeamOfficial = "TeamOfficial";

/// The position that a text of the server names: Manager for a coach, None for anything unknown.
PositionType PositionFromText(const QString& text);

/// One slot of a formation and the position that it takes.
struct PositionPreset
{
    int id = 0;
    PositionType type = PositionType::None;
};

/// The sixteen footballer slots of a formation, indexed by slot number. Each takes a footballer's position, the bench
/// and the golden substitute too.
struct FormationPreset
{
    /// Fails for a number that is no formation.
    static const FormationPreset& Of(FormationType type);

    /// None for a slot that is not a footballer's.
    PositionType PositionAt(int slot) const;

    FormationType type = FormationType::F442;
    std::array<PositionPreset, Slots::Coach> positions{};
};

} // namespace kestrova
