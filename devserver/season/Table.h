#pragma once

#include "devserver/season/Season.h"

#include <array>

namespace kestrova::devserver {

// A club's line in the league table.
struct TableLine
{
    std::int16_t played = 0;
    std::int16_t points = 0;
    std::int16_t goalsFor = 0;
    std::int16_t goalsAgainst = 0;
};

// After the weeks played so far, by club.
std::array<TableLine, ClubCount> TableOf(const Season& season);

} // namespace kestrova::devserver
