/*
 * Checks that the live tab, the weekly fixtures, the league table, a squad's points and the
 * prediction list agree about the current week as time passes. Step moves the rig's clock, and
 * Start on the same data folder brings up a new server from what the last one saved. The tests
 * therefore read, move time, end the week or restart, and read again. Each Start is followed by a
 * new SignIn before the next Ask.
 */
#include "ServerRig.h"
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/World.h"
#include "devserver/rules/Predictions.h"
#include "devserver/season/LiveScore.h"
#include "protocol/records/PredictionRecords.h"

namespace kestrova::devserver {

using MatchCentreTest = ServerRig;

TEST_F(MatchCentreTest, LiveMatchesStandAroundNowAndTheirWidgetAsksForASignedInPlayer)
{
    const Player player = server->DemoPlayer();
    SignIn(player);
    const auto matches = Ask<Opcodes::LiveMatch>().value();
    const DateTime now = DateTime::FromQDateTime(Now());
    const auto count = [&](auto test) { return std::ranges::count_if(matches, test); };
    // Ended, in play and still to come. A match is in play when its kick-off is not after now and
    // it has not ended.
    EXPECT_GE(count([](const auto& match) { return match.isEnded; }), 1);
    EXPECT_GE(count([&](const auto& match) { return !match.isEnded && *match.matchDate <= now; }), 2);
    EXPECT_GE(count([&](const auto& match) { return *match.matchDate > now; }), 2);

    const auto live =
        std::ranges::find_if(matches, [&](const auto& match) { return !match.isEnded && *match.matchDate <= now; });
    // The marker is left open for the player's token, so the same address can be tried with a
    // valid token and with a bad one.
    const QString page = "/client/LiveMatchWidget/1/%1/" + live->matchId->ToString();
    const auto [status, body] = Http("GET", page.arg(player.token));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(QString("%1 - %2").arg(live->homeTeamScore).arg(live->awayTeamScore).toUtf8()));
    // A match standing at 2 - 1 must list three goals.
    EXPECT_EQ(body.count("Gol! "), live->homeTeamScore + live->awayTeamScore) << "each goal of the score is listed";
    EXPECT_EQ(Http("GET", page.arg("not-a-token")).first, 403);

    // The fixtures of the open week are the same matches at the same moments, with the same scores.
    const auto fixtures = Ask<Opcodes::GetWeeklyFixtures>(IdOf(IdKind::Week, server->State().season.CurrentWeek()));
    EXPECT_EQ(fixtures.value(), matches);
    // Without a token and a match in its path the widget's address still answers, so the 403 above
    // belongs to the bad token.
    EXPECT_EQ(Http("GET", "/client/LiveMatchWidget?lang=1").first, 200);
}

} // namespace kestrova::devserver

namespace kestrova::devserver {

namespace {

// What the week's screens read of it: the fixtures, the week's end, the table and a squad's points.
struct WeekAsRead
{
    std::vector<ReceiveDataWeeklyFixtures> fixtures;
    DateTime end;
    // Compared in the order of Clubs(), since the test finds a club's line by its place there.
    std::vector<DataTeamLeagueDetails> table;
    // Set to -1 when there is no summary for the week, which keeps that case apart from a week
    // that earned 0.
    int points = 0;
};

} // namespace

TEST_F(MatchCentreTest, APlayedWeekKeepsWhatItShowedAcrossItsEndAndARestart)
{
    Start({.dataDir = folder.path()});
    const Player player = server->NewPlayer();
    // The squad has to be there before the week is played, or the check for points above 0 at the
    // end would have nothing to count.
    server->SaveSquad(player.id);
    SignIn(player);
    const int week = server->State().season.CurrentWeek();
    const Guid weekId = IdOf(IdKind::Week, week);
    const auto read = [&] {
        // Week numbers start at 1 and the list at 0, so week 7 is read from place 6 below.
        const auto weeks = Ask<Opcodes::GetWeekList>(0)->receiveDataWeeks.value();
        const auto summaries =
            Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(player.id)->UserTeamSummaryWeeklyPointDetails.value();
        // The record's weekId is optional, so the value sought is wrapped in an optional to be
        // compared with it.
        const auto summary =
            std::ranges::find(summaries, std::optional(weekId), &ReceiveDataUserTeamSummaryWeeklyPointDetails::weekId);
        return WeekAsRead{Ask<Opcodes::GetWeeklyFixtures>(weekId).value(), weeks.at(std::size_t(week - 1)).EndDate,
                          Ask<Opcodes::GetTeamsLeagueDetails>().value(),
                          summary == summaries.end() ? -1 : summary->weeklyTotalPoint};
    };

    // Halfway through the day most of the week's matches are over, two are being played.
    Step(std::chrono::minutes(100));
    const auto shown = Ask<Opcodes::LiveMatch>().value();
    const WeekAsRead before = read();
    EXPECT_EQ(before.fixtures, shown);
    EXPECT_EQ(Http("POST", "/control/end-week").first, 200);
    // Gives the server time to act on the request before the push is awaited.
    Step(6s);
    // The push carries the number after the ended week: ending week 7 announces 8.
    ASSERT_EQ(Receive<Opcodes::WeekEnded>()->No, week + 1);
    // Taken after the step, because the week's end is expected within 2 seconds of this moment.
    const QDateTime ended = clock.UtcNow();

    const WeekAsRead after = read();
    ASSERT_EQ(after.fixtures.size(), shown.size());
    // The table read before the end counts none of this week's matches, not even the finished
    // ones, so adding every match once to a copy of it must give the new table.
    std::array<DataTeamLeagueDetails, ClubCount> expected;
    for (int club = 0; club < ClubCount; ++club)
        expected[std::size_t(club)] = before.table.at(std::size_t(club));
    for (std::size_t match = 0; match < shown.size(); ++match) {
        const auto& was = shown[match];
        const auto& is = after.fixtures[match];
        EXPECT_EQ(is.matchId, was.matchId);
        // Only a match due after the end may move. Its new kick-off plus FullTime minutes, turned
        // into seconds, must not pass the end.
        if (*was.matchDate <= DateTime::FromQDateTime(ended))
            EXPECT_EQ(is.matchDate, was.matchDate) << "a match that kicked off keeps its kick-off";
        else
            EXPECT_LE(is.matchDate->ToUnixSeconds() + 60 * FullTime, ended.toSecsSinceEpoch())
                << "a match still to come is played out by the week's end, as the table counts it";
        EXPECT_TRUE(is.isEnded);
        // A match at 1 - 0 may finish 1 - 0 or 2 - 1 but never 0 - 1; one that had not kicked off
        // may finish with any score from its 0 - 0 upwards.
        if (was.isEnded)
            EXPECT_EQ(std::pair(is.homeTeamScore, is.awayTeamScore), std::pair(was.homeTeamScore, was.awayTeamScore))
                << "a finished match keeps its score";
        else
            EXPECT_TRUE(is.homeTeamScore >= was.homeTeamScore && is.awayTeamScore >= was.awayTeamScore)
                << "a match being played goes on from its score";
        // Called once for each side with the goals swapped. A 2 - 1 gives the home club 3 points
        // with 2 for and 1 against, and the away club 0 points with 1 for and 2 against; a 1 - 1
        // gives both 1 point.
        const auto count = [&](const auto& abbreviation, int scored, int conceded) {
            // Fixtures name clubs by abbreviation, so the club's place in Clubs() has to be looked
            // up to find its line.
            const auto club = std::ranges::find_if(
                Clubs(), [&](const auto& club) { return QString::fromUtf8(club.abbreviation) == abbreviation; });
            DataTeamLeagueDetails& line = expected[std::size_t(club - Clubs().begin())];
            ++line.PlayedMatchCount;
            line.Points += scored > conceded ? 3 : scored == conceded ? 1 : 0;
            line.ForGoals += scored;
            line.AgainstGoals += conceded;
        };
        count(is.homeTeamAbbreviation, is.homeTeamScore, is.awayTeamScore);
        count(is.awayTeamAbbreviation, is.awayTeamScore, is.homeTeamScore);
    }
    EXPECT_EQ(after.table, std::vector(expected.begin(), expected.end())) << "the table follows the kept scores";
    EXPECT_NEAR(after.end.ToUnixSeconds(), ended.toSecsSinceEpoch(), 2) << "the week ended when it was played";
    EXPECT_GT(after.points, 0);

    // The server's data folder keeps it all.
    Start({.dataDir = folder.path()});
    SignIn(player);
    const WeekAsRead again = read();
    // The crests' addresses name the new server's port.
    const auto results = [](const WeekAsRead& read) {
        // Keeps just the fields that must survive a restart, so the records can be compared
        // without the crest addresses.
        std::vector<std::tuple<std::optional<Guid>, std::optional<DateTime>, int, int, bool>> results;
        for (const auto& match : read.fixtures)
            results.emplace_back(match.matchId, match.matchDate, match.homeTeamScore, match.awayTeamScore,
                                 match.isEnded);
        return results;
    };
    EXPECT_EQ(results(again), results(after));
    EXPECT_EQ(again.end, after.end);
    EXPECT_EQ(again.table, after.table);
    EXPECT_EQ(again.points, after.points);
}

} // namespace kestrova::devserver

namespace kestrova::devserver {

TEST_F(MatchCentreTest, TheOpenWeekGoesOnAcrossARestartHoursLater)
{
    Start({.dataDir = folder.path()});
    const Player player = server->NewPlayer();
    SignIn(player);
    const int week = server->State().season.CurrentWeek();
    // The same request serves after the restart, as the week's id depends only on the league and
    // the week number.
    const DataOracleListRequest predictions{PredictionWeekId(CompetitionType::SuperLeague, week),
                                            CompetitionType::SuperLeague};
    const auto before = Ask<Opcodes::GetWeeklyFixtures>(IdOf(IdKind::Week, week)).value();
    const QDateTime deadline = server->Deadline();

    // The server is stopped in the evening and started again five hours later.
    server.reset();
    // No server is alive during these hours, so the new one has to settle the missed matches from
    // what was saved and from the clock.
    Step(std::chrono::hours(5));
    Start({.dataDir = folder.path()});
    SignIn(player);
    EXPECT_EQ(server->Deadline(), deadline);
    const auto after = Ask<Opcodes::GetWeeklyFixtures>(IdOf(IdKind::Week, week)).value();
    const auto oracle = Ask<Opcodes::OracleListEstimations>(predictions)->MatchDetails.value();
    // The loop pairs both lists by index, so their sizes must match first.
    ASSERT_EQ(after.size(), before.size());
    const DateTime now = DateTime::FromQDateTime(clock.UtcNow());
    int playedMeanwhile = 0;
    for (std::size_t match = 0; match < before.size(); ++match) {
        EXPECT_EQ(after[match].matchDate, before[match].matchDate) << "the kick-offs stay where they were";
        // A match is over once its kick-off plus FullTime minutes is at or before now, the same
        // rule the predictions are held to below.
        const bool isOver = after[match].matchDate->ToUnixSeconds() + 60 * FullTime <= now.ToUnixSeconds();
        EXPECT_EQ(after[match].isEnded, isOver);
        // Adds 1 only for a match that was unfinished at the stop and is finished now.
        playedMeanwhile += isOver && !before[match].isEnded;
    }
    ASSERT_EQ(oracle.size(), after.size());
    for (const auto& prediction : oracle) {
        // Predictions are tied to the fixtures by kick-off moment, not by id.
        EXPECT_NE(std::ranges::find(after, prediction.matchDate, &ReceiveDataWeeklyFixtures::matchDate), after.end());
        EXPECT_EQ(prediction.IsMatchEnded, prediction.matchDate->ToUnixSeconds() + 60 * FullTime <= now.ToUnixSeconds())
            << "a prediction's match ends with it";
    }
    EXPECT_GE(playedMeanwhile, 3) << "the matches due in the hours between have been played";
}

} // namespace kestrova::devserver
