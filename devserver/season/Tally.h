#pragma once

#include "devserver/season/Member.h"

#include <cstdint>

namespace kestrova::devserver {

// Everything that earns or costs points: a footballer's deeds first, then a coach's results.
enum class Deed
{
    Save,
    Minute,
    GoalConceded,
    PenaltyCaused,
    PenaltyWon,
    PenaltySaved,
    PenaltyMissed,
    Goal,
    OwnGoal,
    Assist,
    YellowCard,
    RedCard,
    Win,
    Loss,
    CleanSheet,
    HatTrick,
    HomeLoss,
    Draw,
    HomeWin,
    AwayLoss,
    AwayWin,
    BigWin,
    BigLoss,
};

// A member's deeds and the points they brought, over one match or several.
class Tally
{
public:
    void Record(Deed deed, int times = 1) { _counts[static_cast<int>(deed)] += times; }
    // Turns the deeds of one match into points.
    void Score(Role role);
    Tally& operator+=(const Tally& other);

    std::int16_t Count(Deed deed) const { return _counts[static_cast<int>(deed)]; }
    std::int16_t Points(Deed deed) const { return _points[static_cast<int>(deed)]; }
    int Total() const { return _total; }
    bool Played() const { return Count(Deed::Minute) > 0; }
    int CardPoints() const { return Points(Deed::YellowCard) + Points(Deed::RedCard); }

private:
    static constexpr int DeedCount = static_cast<int>(Deed::BigLoss) + 1;

    std::int16_t _counts[DeedCount] = {};
    std::int16_t _points[DeedCount] = {};
    int _total = 0;
};

} // namespace kestrova::devserver
