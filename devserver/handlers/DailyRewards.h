#pragma once

#include "devserver/handlers/Call.h"

namespace kestrova::devserver {

// Pushes a reward of the daily features as the server sends it unasked: the first-week gift, a survey advert's
// budget, or the question of the day. False for any other opcode.
bool PushReward(const Caller& caller, Opcodes opcode);

} // namespace kestrova::devserver
