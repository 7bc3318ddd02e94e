#pragma once

#include "core/EnumNames.h"
#include "core/Error.h"

namespace kestrova {

// A footballer's position, or that of a slot in a formation. Records carry it by name.
// clang-format off
KESTROVA_ENUM(PositionType,
    None = -1, Goalkeeper, Defender, Midfielder, Forward, Manager, Substitute, GoldenSubstitute)
// clang-format on

/// Fails unless `name` is exactly that of a position.
inline PositionType GetPositionTypeFromName(const QString& name)
{
    if (const auto position = EnumFromName<PositionType>(name))
        return *position;
    throw Error("{0} is not defined in PositionType", name);
}

} // namespace kestrova
