#pragma once

#include "core/DateTime.h"
#include "foundation/time/TimerCheck.h"

namespace kestrova {

/// Whether a match is under way or played, as the server has it: once the server says it ended, else once its kick-off
/// has passed on the server's clock, so that a device whose clock is behind shows no played match as still to come. A
/// match without a kick-off time has not started until the server says it ended.
inline bool HasKickedOff(const std::optional<DateTime>& kickOff, bool ended)
{
    return ended || (kickOff && kickOff->ToUnixSeconds() <= TimerCheck::ServerTimeOrDevice());
}

} // namespace kestrova
