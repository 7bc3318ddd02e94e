#pragma once

#include "devserver/handlers/Call.h"

namespace kestrova::devserver {

// Pushes a reward of the daily features as the server sends it unasked: the first-week gift, a survey advert's
// budget, or the question of the day. False for any other opcode.
bool PushReward(const Caller& caller, Opcodes opcode);

// What the player remembers of a day on which the question of the day was answered right.
inline constexpr const char* RightAnswerPrefix = "question-right:";
inline QString RightAnswerKey(std::int64_t day)
{
    return RightAnswerPrefix + QString::number(day);
}

} // namespace kestrova::devserver
