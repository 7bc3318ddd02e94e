#pragma once

#include <vector>

namespace kestrova::devserver {

// How a match of the open week goes while it is played: a goal every half hour or so, from the clubs' strengths. Its
// score at the final whistle is the result that the week keeps once it ends.
constexpr int FullTime = 110; // minutes after kick-off, with the break and the added time

// The side's goals after so many minutes since the kick-off.
int GoalsAfter(int club, int opponent, int minute);
// The minutes at which the side's goals up to that minute fell.
std::vector<int> GoalMinutes(int club, int opponent, int minute);

} // namespace kestrova::devserver
