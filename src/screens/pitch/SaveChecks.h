#pragma once

#include "core/Task.h"

// What stands between the save button and the send, in this order.
namespace kestrova::SaveChecks {

/// Whether saving is switched on and the edited squad is in order. If not, the user is told why.
bool MaySave();

// These ask the user only if there is cause.
Task<bool> AcceptsUnusedJokers();
Task<bool> AcceptsInjuries();

} // namespace kestrova::SaveChecks
