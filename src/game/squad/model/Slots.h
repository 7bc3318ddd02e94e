#pragma once

/// How a squad's places are numbered: 0 to 10 the starting eleven, 11 to 14 the bench, then the two below.
namespace kestrova::Slots {

inline constexpr int Starters = 11;
inline constexpr int GoldenSubstitute = 15;
inline constexpr int Coach = 16;
inline constexpr int Count = 17;

constexpr bool IsStarting(int slot)
{
    return slot < Starters;
}
constexpr bool IsForFootballer(int slot)
{
    return slot >= 0 && slot < Coach;
}

} // namespace kestrova::Slots
