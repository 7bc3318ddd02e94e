/*
 * Turns counted deeds into points with Score and sums tallies with operator+=. Points must be
 * scored match by match before adding: two matches of two saves earn nothing, while four saves
 * scored at once would earn one.
 */
#include "devserver/season/Tally.h"

namespace kestrova::devserver {
namespace {

int PointsFor(Deed deed, int count, Role role)
{
    const bool defends = role == Role::Goalkeeper || role == Role::Defender;
    switch (deed) {
    case Deed::Save:
        return count / 3;
    case Deed::Minute:
        // Any time on the pitch earns 1 point, and 60 minutes or more earn 2.
        return count >= 60 ? 2 : 1;
    case Deed::GoalConceded:
        // Each full pair of goals costs a point, so three conceded give -1.
        return -(count / 2);
    case Deed::Goal:
        return count * (defends ? 6 : role == Role::Midfielder ? 5 : 4);
    case Deed::Win:
    case Deed::Draw:
        return count;
    case Deed::PenaltyWon:
        return 2 * count;
    case Deed::Assist:
    case Deed::HatTrick:
    case Deed::BigWin:
        return 3 * count;
    case Deed::CleanSheet:
    case Deed::HomeWin:
        return 4 * count;
    case Deed::PenaltySaved:
    case Deed::AwayWin:
        return 5 * count;
    case Deed::YellowCard:
    case Deed::Loss:
    case Deed::AwayLoss:
        return -count;
    case Deed::PenaltyCaused:
    case Deed::PenaltyMissed:
    case Deed::OwnGoal:
    case Deed::HomeLoss:
    case Deed::BigLoss:
        return -2 * count;
    case Deed::RedCard:
        return -3 * count;
    }
    return 0;
}

} // namespace

void Tally::Score(Role role)
{
    // Starting from zero lets a tally be scored again without doubling its total.
    _total = 0;
    for (int deed = 0; deed < DeedCount; ++deed) {
        // A deed that did not happen must be skipped, since PointsFor would give 1 for zero
        // minutes.
        if (_counts[deed] == 0)
            continue;
        _points[deed] = static_cast<std::int16_t>(PointsFor(static_cast<Deed>(deed), _counts[deed], role));
        _total += _points[deed];
    }
}

Tally& Tally::operator+=(const Tally& other)
{
    for (int deed = 0; deed < DeedCount; ++deed) {
        _counts[deed] += other._counts[deed];
        _points[deed] += other._points[deed];
    }
    _total += other._total;
    return *this;
}

} // namespace kestrova::devserver
