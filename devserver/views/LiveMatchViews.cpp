#include "devserver/views/LiveMatchViews.h"

#include "devserver/views/SeasonViews.h"

namespace kestrova::devserver {

namespace {

// Minutes after kick-off, or before it when negative, of each match in the order of its kick-off.
constexpr int Schedule[] = {150, 125, 70, 25, -2, -90, -210, -330, -450};

// A goal every half hour or so, from the clubs' strengths.
std::uint8_t GoalsAfter(int club, int opponent, int minute)
{
    const int edge = std::max(1, Clubs()[club].strength - Clubs()[opponent].strength / 2);
    return std::uint8_t(std::min(minute, 90) * edge / 180);
}

} // namespace

std::vector<LiveMatch> LiveMatches(const World& world, const QDateTime& now)
{
    std::vector<LiveMatch> matches;
    const int week = world.season.CurrentWeek();
    for (const Match& match : world.season.Fixtures(week)) {
        const int offset = Schedule[std::size_t(match.order) % std::size(Schedule)];
        const int minute = std::max(0, offset);
        ReceiveDataWeeklyFixtures record = FixtureRecord(world, match);
        record.matchDate = DateTime::FromQDateTime(now.addSecs(-60LL * offset));
        record.isEnded = offset >= 110;
        record.homeTeamScore = GoalsAfter(match.home, match.away, minute);
        record.awayTeamScore = GoalsAfter(match.away, match.home, minute);
        matches.push_back({record, minute, Clubs()[match.home].name, Clubs()[match.away].name});
    }
    return matches;
}

} // namespace kestrova::devserver
