/*
 * Keeps the season's calendar and works out its results, with _playedWeeks as the line between
 * past and future. The constructor takes up what an earlier run kept, SetDeadline moves the open
 * week's end, and EndWeek freezes that week into _kept and opens the next. Results are worked out
 * on demand: fixtures and tallies go through RoundOf, which draws and plays a week once and caches
 * it in _rounds. Playing a week needs the red cards of the week before, so asking for a late week
 * first plays all the earlier ones.
 */
#include "devserver/season/Season.h"

#include "devserver/season/LiveScore.h"
#include "devserver/season/Table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kestrova::devserver {
namespace {

// Far enough ahead to build a squad, near enough for last week's matches to be over.
QDateTime DeadlineAfter(const QDateTime& now)
{
    // Counting from the UTC date puts the deadline between 58 and 82 hours ahead: at 23:00 on a
    // Monday it is Thursday at 10:00, 59 hours later.
    return QDateTime(now.toUTC().date().addDays(3), QTime(10, 0), Qt::UTC);
}

QDateTime FromUnix(std::int64_t milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

// Where the kept weeks that can be used begin: the longest run that ends with the last week played, each week with
// its fixtures, real scores and its moments in order.
std::size_t FirstUsable(const std::vector<KeptWeek>& kept, int playedWeeks)
{
    constexpr int MostGoals = 99;
    const auto goalsAreReal = [](const KeptWeek::Result& result) {
        return result.homeGoals >= 0 && result.homeGoals <= MostGoals && result.awayGoals >= 0 &&
               result.awayGoals <= MostGoals;
    };
    // Walks back from the newest week and stops at the first that fails. With three kept weeks and
    // 10 played, they must be 10, 9 and 8 in turn; if 9 fails, the result is 2 and only week 10
    // stays. A result equal to the size means that none can be used.
    std::size_t first = kept.size();
    for (; first > 0; --first) {
        const KeptWeek& week = kept[first - 1];
        const bool follows = week.week == playedWeeks - int(kept.size() - first) && week.week >= 1 &&
                             week.opened <= week.ended && (first == kept.size() || week.ended <= kept[first].opened) &&
                             week.matches.size() == DrawFixtures(week.week).size() &&
                             std::ranges::all_of(week.matches, goalsAreReal);
        if (!follows)
            break;
    }
    return first;
}

QString Moment(const QDateTime& moment)
{
    return moment.toUTC().toString("d MMM yyyy HH:mm:ss 'UTC'");
}

} // namespace

// The initialisers depend on the order in which the members are declared: _opened is counted back
// from _deadline, so _deadline must come first. The played weeks are clamped because they bound
// the indexes into _rounds.
Season::Season(std::uint64_t seed, int playedWeeks, const QDateTime& now, std::vector<KeptWeek> kept,
               std::optional<OpenWeek> open)
    : _seed(seed), _playedWeeks(std::clamp(playedWeeks, 0, WeekCount)), _kept(std::move(kept)),
      _deadline(DeadlineAfter(now)), _opened(_deadline.addDays(-7)), _laidOut(now)
{
    // The message names the weeks to be dropped, so it has to be built before they are erased.
    if (const std::size_t first = FirstUsable(_kept, _playedWeeks); first > 0) {
        const int from = _kept.front().week;
        const int to = _kept[first - 1].week;
        _setAside =
            QString("%1 cannot be used: the kept weeks must run up to week %2, the last one played, each with its "
                    "matches and with its start before its end; %3 from the seed instead")
                .arg(from == to ? QString("kept week %1").arg(to) : QString("kept weeks %1 to %2").arg(from).arg(to))
                .arg(_playedWeeks)
                .arg(from == to ? "it follows" : "they follow");
        _kept.erase(_kept.begin(), _kept.begin() + std::ptrdiff_t(first));
    }
    // A week opens when the one before it ends, so the last kept week overrides the opening
    // guessed from the deadline.
    if (!_kept.empty())
        _opened = FromUnix(_kept.back().ended);
    if (!open || IsOver())
        return;
    // The open week goes on as it was laid out, from where the clock is.
    if (open->week == CurrentWeek() && open->opened <= open->laidOut && open->opened <= open->deadline &&
        (_kept.empty() || open->opened == _kept.back().ended)) {
        _opened = FromUnix(open->opened);
        _laidOut = FromUnix(open->laidOut);
        _deadline = FromUnix(open->deadline);
    } else {
        // The opening, deadline and kick-offs set above stay in force; this reason is added after
        // any about the kept weeks.
        _setAside +=
            QString(_setAside.isEmpty() ? "" : "; ") +
            QString("the kept calendar of week %1 does not follow on from week %2, and the open week is laid out anew")
                .arg(open->week)
                .arg(_playedWeeks);
    }
}

QDateTime Season::Deadline(int week) const
{
    if (const KeptWeek* kept = Kept(week))
        return FromUnix(kept->ended);
    // The weeks before the first kept one, or before the open week, lie a week apart, back from its opening.
    if (week <= _playedWeeks) {
        // The last week played ended as the open one began, so it gets _opened itself, and the
        // week before it seven days less.
        if (_kept.empty())
            return _opened.addDays(7 * (week - _playedWeeks));
        // The week just before the first kept one ended when that one opened: if week 5 is the
        // first kept, week 4 gets its opening and week 3 seven days earlier.
        return FromUnix(_kept.front().opened).addDays(7 * (week - _kept.front().week + 1));
    }
    // The open week gets _deadline and each later week seven days more, which is how SetDeadline
    // moves them all.
    return _deadline.addDays(7 * (week - _playedWeeks - 1));
}

QDateTime Season::KickOff(const Match& match) const
{
    // The place in the kick-off order serves as index; FirstUsable has checked that a kept week
    // has as many matches as fixtures.
    if (const KeptWeek* kept = Kept(match.week))
        return FromUnix(kept->matches[std::size_t(match.order)].kickOff);
    // CurrentWeek stays at the last week once the season is over, so IsPlayed is needed to tell
    // that the week is no longer open.
    if (match.week == CurrentWeek() && !IsPlayed(match.week)) {
        // Minutes before the week opened, or after it when negative, in the order of kick-off.
        constexpr int MinutesBeforeOpening[] = {150, 125, 70, 25, -2, -90, -210, -330, -450};
        return _laidOut.addSecs(-60LL *
                                MinutesBeforeOpening[std::size_t(match.order) % std::size(MinutesBeforeOpening)]);
    }
    constexpr int MinutesAfterDeadline[] = {60, 210, 420};
    // Three matches a day: the match of order 4 falls one day and 210 minutes after the deadline,
    // at 13:30 when that is at 10:00.
    return Deadline(match.week).addDays(match.order / 3).addSecs(60 * MinutesAfterDeadline[match.order % 3]);
}

void Season::SetDeadline(const QDateTime& deadline)
{
    if (IsOver())
        throw std::runtime_error("the season is over");
    // A week must not end before it opened, or FirstUsable and the constructor would set it aside
    // after a restart. Both checks come before the change, so a refused deadline leaves the season
    // as it was.
    if (deadline < _opened)
        throw std::runtime_error("week " + std::to_string(CurrentWeek()) + " opened at " +
                                 Moment(_opened).toStdString() + ", after that deadline");
    _deadline = deadline;
}

void Season::EndWeek(const QDateTime& now)
{
    if (IsOver())
        return;
    // The week, its fixtures and its kick-offs must be read before the fields below move on,
    // because KickOff uses the open week's calendar only while the week is unplayed.
    const int week = CurrentWeek();
    // A week ended early keeps the moment that it opened.
    KeptWeek played{
        .week = week, .opened = _opened.toMSecsSinceEpoch(), .ended = std::min(now, _deadline).toMSecsSinceEpoch()};
    // Every match ends as its live feed would have it, also one still to finish. One that had not kicked off yet is
    // played out by the week's end, so that no screen shows it to come while the table counts its result.
    const QDateTime end = FromUnix(played.ended);
    for (const Match& match : Fixtures(week)) {
        const QDateTime kickOff = KickOff(match);
        played.matches.push_back({(kickOff > end ? end.addSecs(-60LL * FullTime) : kickOff).toMSecsSinceEpoch(),
                                  GoalsAfter(match.home, match.away, FullTime),
                                  GoalsAfter(match.away, match.home, FullTime)});
    }
    // The next week opens at the very moment this one ended; the constructor accepts a kept open
    // week only if the two are equal.
    _opened = FromUnix(played.ended);
    _kept.push_back(std::move(played));
    ++_playedWeeks;
    _deadline = DeadlineAfter(now);
    _laidOut = now;
}

std::optional<OpenWeek> Season::Open() const
{
    if (IsOver())
        return std::nullopt;
    return OpenWeek{.week = CurrentWeek(),
                    .opened = _opened.toMSecsSinceEpoch(),
                    .laidOut = _laidOut.toMSecsSinceEpoch(),
                    .deadline = _deadline.toMSecsSinceEpoch()};
}

// Invented on first use and never changed after, so pointers to members, such as those from
// Available, stay valid as long as the season.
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

// One more than the number of clubs with greater merit: points, then goal difference, then goals
// scored. The negated club number settles what is left, so of clubs 3 and 7 level on everything, 3
// stands higher and no place is shared.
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

// Weeks outside those played give a shared empty tally. Condition relies on this when it asks
// about the week before week 1.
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
    // With 10 weeks played and 3 asked for, this sums weeks 8 to 10; early in the season it starts
    // from week 1.
    for (int week = std::max(1, _playedWeeks - weeks + 1); week <= _playedWeeks; ++week)
        points += WeekTally(member, week).Total();
    return points;
}

// The kept weeks have no gaps, which FirstUsable and EndWeek see to, so a week's index is its
// distance from the first.
const KeptWeek* Season::Kept(int week) const
{
    if (_kept.empty() || week < _kept.front().week || week > _kept.back().week)
        return nullptr;
    return &_kept[std::size_t(week - _kept.front().week)];
}

// Fills the cache in two steps: the fixtures of any week, then the tallies once it has been
// played. The open week therefore has fixtures without tallies until EndWeek. The week must lie
// between 1 and WeekCount.
const Season::Round& Season::RoundOf(int week) const
{
    Round& round = _rounds[week - 1];
    if (round.matches.empty())
        round.matches = DrawFixtures(week);
    if (IsPlayed(week) && round.tallies.empty())
        Play(round, week);
    return round;
}

// Each match has a generator keyed by seed, week and order, so its course does not hang on which
// weeks were asked for first. A kept week also passes on the scores that it showed.
void Season::Play(Round& round, int week) const
{
    round.tallies.resize(Members().size());
    const KeptWeek* kept = Kept(week);
    for (Match& match : round.matches) {
        std::optional<std::pair<int, int>> result;
        if (kept) {
            const KeptWeek::Result& shown = kept->matches[std::size_t(match.order)];
            result = {shown.homeGoals, shown.awayGoals};
        }
        PlayMatch(match, Available(match.home, week), Available(match.away, week), round.tallies,
                  Random{_seed, std::uint64_t(week), std::uint64_t(match.order)}, result);
    }
}

// Members lie club by club, so the squad is one slice, starting at 46 for club 2. The coach is
// among them, and doubtful footballers play.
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

// The trailing zero keeps the keys apart from those of a match, which would otherwise give the
// same numbers. Halving week plus index gives two neighbouring weeks the same roll, and by odd or
// even index the pairs start in different weeks.
Fitness Season::Condition(const Member& member, int week) const
{
    if (member.role == Role::Coach)
        return Fitness::Fit;
    if (WeekTally(member, week - 1).Count(Deed::RedCard) > 0)
        return Fitness::Suspended;

    // A knock lasts two weeks.
    const int roll = Random{_seed, std::uint64_t(member.index), std::uint64_t((week + member.index) / 2), 0}.Below(100);
    // Out of 100 rolls, 0 to 4 mean injured and 5 to 8 doubtful.
    return roll < 5 ? Fitness::Injured : roll < 9 ? Fitness::Doubtful : Fitness::Fit;
}

} // namespace kestrova::devserver
