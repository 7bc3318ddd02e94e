/*
 * Makes repeatable random numbers: the constructor folds the keys into the state one after
 * another, so their order matters, and each draw moves the state on.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace kestrova::devserver {

// A small generator whose numbers depend only on its keys, whatever the standard library.
class Random
{
public:
    Random(std::initializer_list<std::uint64_t> keys)
    {
        for (const auto key : keys)
            _state = Next() ^ key;
    }

    // The bound must be above zero, as it is the divisor; the result runs from 0 to bound - 1.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

private:
    std::uint64_t Next()
    {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t _state = 0;
};

} // namespace kestrova::devserver
