#include "devserver/season/Season.h"

#include "devserver/season/Table.h"

#include <algorithm>
#include <array>

namespace kestrova::devserver {
namespace {

// Far enough ahead to build a squad, near enough for last week's matches to be over.
QDateTime DeadlineAfter(const QDateTime& now)
{
    return QDateTime(now.toUTC().date().addDays(3), QTime(10, 0), Qt::UTC);
}

} // namespace

Season::Season(std::uint64_t seed, int playedWeeks, const QDateTime& now)
    : _seed(seed), _playedWeeks(std::clamp(playedWeeks, 0, WeekCount)), _deadline(DeadlineAfter(now)), _opened(now)
{}

QDateTime Season::Deadline(int week) const
{
    return _deadline.addDays(7 * (week - _playedWeeks - 1));
}

QDateTime Season::KickOff(const Match& match) const
{
    if (match.week == CurrentWeek() && !IsPlayed(match.week)) {
        // Minutes before the week opened, or after it when negative, in the order of kick-off.
        constexpr int MinutesBeforeOpening[] = {150, 125, 70, 25, -2, -90, -210, -330, -450};
        return _opened.addSecs(-60LL *
                               MinutesBeforeOpening[std::size_t(match.order) % std::size(MinutesBeforeOpening)]);
    }
    constexpr int MinutesAfterDeadline[] = {60, 210, 420};
    return Deadline(match.week).addDays(match.order / 3).addSecs(60 * MinutesAfterDeadline[match.order % 3]);
}

void Season::EndWeek(const QDateTime& now)
{
    _playedWeeks = std::min(_playedWeeks + 1, WeekCount);
    _deadline = DeadlineAfter(now);
    _opened = now;
}

const std::vector<Member>& Season::Members() const
{
    if (_members.empty())
        _members = InventMembers(_seed);
    return _members;
}

const Match* Season::MatchOf(int club, int week) const
{
    for (const Match& match : Fixtures(week)) {
        if (match.home == club || match.away == club)
            return &match;
    }
    return nullptr;
}

int Season::TablePlace(int club) const
{
    const auto table = TableOf(*this);
    const auto merit = [&](int side) {
        const TableLine& line = table[side];
        return std::tuple(line.points, line.goalsFor - line.goalsAgainst, line.goalsFor, -side);
    };
    int place = 1;
    for (int other = 0; other < ClubCount; ++other)
        place += merit(other) > merit(club);
    return place;
}

Fitness Season::FitnessOf(const Member& member, int week) const
{
    return MatchOf(member.club, week) ? Condition(member, week) : Fitness::Resting;
}

const Tally& Season::WeekTally(const Member& member, int week) const
{
    static constexpr Tally Nothing;
    return week >= 1 && IsPlayed(week) ? RoundOf(week).tallies[member.index] : Nothing;
}

Tally Season::SeasonTally(const Member& member) const
{
    Tally sum;
    for (int week = 1; week <= _playedWeeks; ++week)
        sum += WeekTally(member, week);
    return sum;
}

int Season::RecentPoints(const Member& member, int weeks) const
{
    int points = 0;
    for (int week = std::max(1, _playedWeeks - weeks + 1); week <= _playedWeeks; ++week)
        points += WeekTally(member, week).Total();
    return points;
}

const Season::Round& Season::RoundOf(int week) const
{
    Round& round = _rounds[week - 1];
    if (round.matches.empty())
        round.matches = DrawFixtures(week);
    if (IsPlayed(week) && round.tallies.empty())
        Play(round, week);
    return round;
}

void Season::Play(Round& round, int week) const
{
    round.tallies.resize(Members().size());
    for (Match& match : round.matches) {
        PlayMatch(match, Available(match.home, week), Available(match.away, week), round.tallies,
                  Random{_seed, std::uint64_t(week), std::uint64_t(match.order)});
    }
}

std::vector<const Member*> Season::Available(int club, int week) const
{
    std::vector<const Member*> available;
    available.reserve(MembersPerClub);
    for (const Member& member : std::span(Members()).subspan(club * MembersPerClub, MembersPerClub)) {
        const Fitness fitness = Condition(member, week);
        if (fitness == Fitness::Fit || fitness == Fitness::Doubtful)
            available.push_back(&member);
    }
    return available;
}

Fitness Season::Condition(const Member& member, int week) const
{
    if (member.role == Role::Coach)
        return Fitness::Fit;
    if (WeekTally(member, week - 1).Count(Deed::RedCard) > 0)
        return Fitness::Suspended;

    // A knock lasts two weeks.
    const int roll = Random{_seed, std::uint64_t(member.index), std::uint64_t((week + member.index) / 2), 0}.Below(100);
    return roll < 5 ? Fitness::Injured : roll < 9 ? Fitness::Doubtful : Fitness::Fit;
}

} // namespace kestrova::devserver
