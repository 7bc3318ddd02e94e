/*
 * Works out the open week's matches from the clock: the minutes since a fixture's kick-off decide
 * its score, its goal minutes and whether it has ended. Nothing is stored, so each call shows the
 * state at the time passed in.
 */
#include "devserver/views/LiveMatchViews.h"

#include "devserver/season/LiveScore.h"
#include "devserver/views/SeasonViews.h"

namespace kestrova::devserver {

std::vector<LiveMatch> LiveMatches(const World& world, const QDateTime& now)
{
    std::vector<LiveMatch> matches;
    const int week = world.season.CurrentWeek();
    for (const Match& match : world.season.Fixtures(week)) {
        const qint64 elapsed = world.season.KickOff(match).secsTo(now) / 60;
        // A match ten minutes ahead has an elapsed time of -10 and gets minute 0.
        const int minute = int(std::clamp<qint64>(elapsed, 0, FullTime));
        ReceiveDataWeeklyFixtures record = FixtureRecord(world, match);
        record.isEnded = elapsed >= FullTime;
        record.homeTeamScore = std::uint8_t(GoalsAfter(match.home, match.away, minute));
        record.awayTeamScore = std::uint8_t(GoalsAfter(match.away, match.home, minute));
        matches.push_back({record, minute, Clubs()[match.home].name, Clubs()[match.away].name,
                           GoalMinutes(match.home, match.away, minute), GoalMinutes(match.away, match.home, minute)});
    }
    return matches;
}

} // namespace kestrova::devserver
