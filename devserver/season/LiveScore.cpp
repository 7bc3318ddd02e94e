/*
 * Derives a side's goals and their minutes from the clubs' strengths alone, without chance, so
 * both functions agree at any minute.
 */
#include "devserver/season/LiveScore.h"

#include "devserver/season/Club.h"

#include <algorithm>

namespace kestrova::devserver {

namespace {

int Edge(int club, int opponent)
{
    // At least 1, because GoalMinutes divides by it. Strength 10 against 1 gives 10, so five goals
    // by minute 90.
    return std::max(1, Clubs()[club].strength - Clubs()[opponent].strength / 2);
}

} // namespace

int GoalsAfter(int club, int opponent, int minute)
{
    return std::clamp(minute, 0, 90) * Edge(club, opponent) / 180;
}

std::vector<int> GoalMinutes(int club, int opponent, int minute)
{
    // Each goal falls where the count first reaches it.
    std::vector<int> minutes;
    const int edge = Edge(club, opponent);
    // Rounds up: with an edge of 7 the first goal falls at 186 / 7, minute 26, where GoalsAfter
    // first gives 1.
    for (int goal = 1; goal <= GoalsAfter(club, opponent, minute); ++goal)
        minutes.push_back((goal * 180 + edge - 1) / edge);
    return minutes;
}

} // namespace kestrova::devserver
