#pragma once

#include "devserver/season/Random.h"
#include "devserver/season/Tally.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrova::devserver {

// One fixture; the goals are zero until it has been played.
struct Match
{
    int week = 0;
    int order = 0; // its place among the week's kick-offs
    int home = 0;
    int away = 0;
    int homeGoals = 0;
    int awayGoals = 0;

    int Opponent(int club) const { return club == home ? away : home; }
    int GoalsFor(int club) const { return club == home ? homeGoals : awayGoals; }
};

// The week's fixtures of a double round robin, in which one club rests each week.
std::vector<Match> DrawFixtures(int week);

// Plays the match with the members who are fit, and writes each one's tally at his index. A result given (home and
// away goals) is the one that the match ends with; the footballers' deeds follow it.
void PlayMatch(Match& match, const std::vector<const Member*>& homeSquad, const std::vector<const Member*>& awaySquad,
               std::span<Tally> tallies, Random random, std::optional<std::pair<int, int>> result = std::nullopt);

} // namespace kestrova::devserver
