#pragma once

#include "core/Task.h"

namespace kestrova {

/// Forgets the signed-in user on this device and shows the sign-in screen, on the same connection: nothing is sent.
/// It outlives the screen that starts it.
Task<> SignOut();

} // namespace kestrova
