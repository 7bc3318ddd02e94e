#include "devserver/views/LiveMatchViews.h"

#include "devserver/views/SeasonViews.h"

namespace kestrova::devserver {

namespace {

constexpr int FullTime = 110; // minutes after kick-off, with the break and the added time

// A goal every half hour or so, from the clubs' strengths: the side's goals after a minute of play.
int Edge(int club, int opponent)
{
    return std::max(1, Clubs()[club].strength - Clubs()[opponent].strength / 2);
}

std::uint8_t GoalsAfter(int club, int opponent, int minute)
{
    return std::uint8_t(std::min(minute, 90) * Edge(club, opponent) / 180);
}

// The minutes at which the side's goals up to the minute of play fell: each where its count first reaches it.
std::vector<int> GoalMinutes(int club, int opponent, int minute)
{
    std::vector<int> minutes;
    const int edge = Edge(club, opponent);
    for (int goal = 1; goal <= GoalsAfter(club, opponent, minute); ++goal)
        minutes.push_back((goal * 180 + edge - 1) / edge);
    return minutes;
}

} // namespace

std::vector<LiveMatch> LiveMatches(const World& world, const QDateTime& now)
{
    std::vector<LiveMatch> matches;
    const int week = world.season.CurrentWeek();
    for (const Match& match : world.season.Fixtures(week)) {
        const qint64 elapsed = world.season.KickOff(match).secsTo(now) / 60;
        const int minute = int(std::clamp<qint64>(elapsed, 0, FullTime));
        ReceiveDataWeeklyFixtures record = FixtureRecord(world, match);
        record.isEnded = elapsed >= FullTime;
        record.homeTeamScore = GoalsAfter(match.home, match.away, minute);
        record.awayTeamScore = GoalsAfter(match.away, match.home, minute);
        matches.push_back({record, minute, Clubs()[match.home].name, Clubs()[match.away].name,
                           GoalMinutes(match.home, match.away, minute), GoalMinutes(match.away, match.home, minute)});
    }
    return matches;
}

} // namespace kestrova::devserver
