#pragma once

#include <span>

namespace kestrova::devserver {

enum class KitPattern
{
    Plain,
    Stripes,
    Band,
    Sleeves,
    Halves,
    Sash,
    Hoops
};

// One invented club of the league, with what its shirt and crest are drawn from.
struct Club
{
    const char* name;
    const char* abbreviation;
    const char* primary;
    const char* secondary;
    KitPattern pattern;
    const char* motif;
    int strength; // 1 (weakest) to 10
};

inline constexpr int ClubCount = 19;

std::span<const Club, ClubCount> Clubs();

} // namespace kestrova::devserver
