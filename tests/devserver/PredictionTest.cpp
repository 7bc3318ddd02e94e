/*
 * Exercises the prediction opcodes of the men's and women's leagues: which matches take a pick,
 * how picks are stored and read back, when a result appears, and what correct picks earn. Requests
 * name a week by an id built from league and week number, and the opcode must suit the league in
 * that id. Picks go in through OracleEstimate for the open week, while the played week's are
 * written straight into the account. The open week is also held against the live tab, which shares
 * its kick-offs.
 */
#include "ServerRig.h"

#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/World.h"
#include "devserver/rules/Predictions.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/PredictionRecords.h"

namespace kestrova::devserver {

namespace {

using PredictionTest = ServerRig;
using enum OracleErrorCodes;

// The league goes into the week's id alone; the second field stays SuperLeague even for a women's
// week, and the women's opcode still answers such a request.
DataOracleListRequest Week(CompetitionType league, int week)
{
    return {PredictionWeekId(league, week), CompetitionType::SuperLeague};
}

TEST_F(PredictionTest, TheCurrentWeekTakesPicksUntilKickOffAndKeepsThem)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    const int current = server->State().season.CurrentWeek();
    // A default Guid asks for the current week, as the WeekId in the answer confirms.
    const auto week = *Ask<Opcodes::OracleListEstimations>({Guid(), CompetitionType::SuperLeague});
    EXPECT_EQ(week.WeekId, PredictionWeekId(CompetitionType::SuperLeague, current));
    ASSERT_GE(week.MatchDetails->size(), 3u);
    for (const auto& match : *week.MatchDetails) {
        EXPECT_FALSE(match.Estimation.has_value()) << "nil while unpicked";
        // The three rates are percentages. The tolerance leaves room for rounding and float error
        // in their sum.
        EXPECT_NEAR(match.HomeEstimationRate + match.AwayEstimationRate + match.DrawEstimationRate, 100.F, 0.05F);
        EXPECT_LE(match.HomeLastFiveMatches->size(), 5u);
        // The partner prices every men's match still to play, favourites lower.
        ASSERT_EQ(match.MatchRates.has_value(), !match.IsMatchEnded);
        if (match.IsMatchEnded)
            continue;
        // These rates are prices rather than percentages: each stays above 1, and the side with
        // the higher percentage has the lower or equal price.
        EXPECT_GT(match.MatchRates->HomeEstimationRate, 1.F);
        if (match.HomeEstimationRate > match.AwayEstimationRate)
            EXPECT_LE(match.MatchRates->HomeEstimationRate, match.MatchRates->AwayEstimationRate);
        EXPECT_TRUE(Text(match.MatchRates->ButtonUrl).startsWith(server->WebAddress()));
    }

    // The open week is being played: the matches that have kicked off take no pick, the others do.
    const auto& matches = *week.MatchDetails;
    const DateTime now = DateTime::FromQDateTime(Now());
    // Relies on the list being in order of kick-off: everything before this place has started and
    // everything from it on is still to come.
    const auto open = std::ranges::find_if(matches, [&](const auto& match) { return *match.matchDate > now; });
    // Proves that at least one match has kicked off, so front() below really is a late pick.
    ASSERT_NE(open, matches.begin());
    // Two matches get a pick and the third stays without one, to show that a pick touches its own
    // match only.
    ASSERT_GE(matches.end() - open, 3);
    DataOracleEstimationRequest late{.WeekId = week.WeekId, .Type = CompetitionType::SuperLeague};
    late.MatchDetails->push_back({matches.front().MatchId, QString("home")});
    EXPECT_EQ(ErrorFor<Opcodes::OracleEstimate>(late), int(MatchAlreadyStarted));
    DataOracleEstimationRequest picks{.WeekId = week.WeekId, .Type = CompetitionType::SuperLeague};
    picks.MatchDetails->push_back({open[0].MatchId, QString("home")});
    picks.MatchDetails->push_back({open[1].MatchId, QString("draw")});
    EXPECT_TRUE(Ask<Opcodes::OracleEstimate>(picks));
    const auto stored = *Ask<Opcodes::OracleListEstimations>({Guid(), CompetitionType::SuperLeague});
    // The answer read back is a new list, so the position is carried over as an index, not as an
    // iterator.
    const auto place = open - matches.begin();
    EXPECT_EQ(Text((*stored.MatchDetails)[place].Estimation), "home");
    EXPECT_EQ(Text((*stored.MatchDetails)[place + 1].Estimation), "draw");
    EXPECT_FALSE((*stored.MatchDetails)[place + 2].Estimation.has_value());
    // Asks for the same week number in the other league, where the picks just made must not
    // appear.
    const auto women = Ask<Opcodes::WomenLeagueOracleListEstimations>(Week(CompetitionType::WomenLeague, current));
    EXPECT_FALSE(women->MatchDetails->front().Estimation.has_value()) << "each league keeps its own picks";
    EXPECT_FALSE(women->MatchDetails->front().MatchRates.has_value()) << "the women's cards show the sponsor";

    struct Case
    {
        DataOracleEstimationRequest request;
        OracleErrorCodes refusal;
    };
    // Each case copies the accepted request and spoils one thing, so the refusal can come from
    // that change alone: last week's id, no matches, or a word that is no result.
    DataOracleEstimationRequest past = picks;
    past.WeekId = PredictionWeekId(CompetitionType::SuperLeague, current - 1);
    DataOracleEstimationRequest empty = picks;
    empty.MatchDetails->clear();
    DataOracleEstimationRequest nonsense = picks;
    (*nonsense.MatchDetails)[0].Estimation = QString("maybe");
    for (const Case& row : {Case{past, NoActiveWeek}, Case{empty, CannotBeEmpty}, Case{nonsense, ServerError}})
        EXPECT_EQ(ErrorFor<Opcodes::OracleEstimate>(row.request), int(row.refusal));
}

TEST_F(PredictionTest, TheOpenWeeksMatchesEndAsTheLiveTabShowsThem)
{
    SignIn(server->NewPlayer());
    const int current = server->State().season.CurrentWeek();
    // Moves the clock so that some matches have ended while one in play already has a goal, which
    // the checks below require.
    Step(std::chrono::minutes(30));
    const auto live = Ask<Opcodes::LiveMatch>().value();
    const auto men = Ask<Opcodes::OracleListEstimations>({Guid(), CompetitionType::SuperLeague})->MatchDetails.value();
    const auto women = Ask<Opcodes::WomenLeagueOracleListEstimations>(Week(CompetitionType::WomenLeague, current))
                           ->MatchDetails.value();
    // Both prediction lists are paired with the live tab by index, so equal sizes come first.
    ASSERT_EQ(men.size(), live.size());
    ASSERT_EQ(women.size(), live.size());
    ASSERT_GE(std::ranges::count_if(live, &ReceiveDataWeeklyFixtures::isEnded), 2);
    ASSERT_TRUE(std::ranges::any_of(live, [](const auto& match) {
        return !match.isEnded && match.homeTeamScore + match.awayTeamScore > 0;
    })) << "a match in play has scored";
    for (std::size_t index = 0; index < live.size(); ++index) {
        const auto& shown = live[index];
        const auto& match = men[index];
        EXPECT_EQ(match.IsMatchEnded, shown.isEnded);
        EXPECT_EQ(women[index].IsMatchEnded, shown.isEnded) << "the women play at the men's kick-off";
        if (!shown.isEnded) {
            // A match in play shows the live tab's score, and no result until its final whistle.
            EXPECT_EQ(match.HomeTeamScore, shown.homeTeamScore);
            EXPECT_EQ(match.AwayTeamScore, shown.awayTeamScore);
            EXPECT_FALSE(match.Result.has_value());
            // The result checks that follow hold only for ended matches.
            continue;
        }
        EXPECT_EQ(match.HomeTeamScore, shown.homeTeamScore);
        EXPECT_EQ(match.AwayTeamScore, shown.awayTeamScore);
        // Follows from the score alone: 2 - 1 is "home", 0 - 1 is "away" and 1 - 1 is "draw".
        const auto result = shown.homeTeamScore > shown.awayTeamScore   ? "home"
                            : shown.homeTeamScore < shown.awayTeamScore ? "away"
                                                                        : "draw";
        EXPECT_EQ(Text(match.Result), result);
        EXPECT_TRUE(women[index].Result.has_value());
    }
}

TEST_F(PredictionTest, APlayedWeekIsScoredAndEarnsBudgetPerCorrectPick)
{
    const Player player = server->NewPlayer();
    SignIn(player);
    // The number of weeks played is also the number of the last finished week, as weeks count from
    // 1.
    const int week = server->State().season.PlayedWeeks();
    Account& account = *server->State().accounts.WithId(player.id);
    // Written into the account directly, because OracleEstimate takes no picks for a week that is
    // over. The entry holds the league, the week, the match's place in that week and the pick.
    account.predictions.push_back({CompetitionType::WomenLeague, week, 0, "home"});
    account.predictions.push_back({CompetitionType::WomenLeague, week, 1, "away"});
    const auto answer = *Ask<Opcodes::WomenLeagueOracleListEstimations>(Week(CompetitionType::WomenLeague, week));
    int correct = 0;
    for (const auto& match : *answer.MatchDetails) {
        ASSERT_TRUE(match.Result.has_value()) << "a played week has its results";
        EXPECT_TRUE(match.IsMatchEnded);
        // Only a match with a pick is judged; the others carry no verdict at all, which is not the
        // same as a wrong one.
        EXPECT_EQ(match.isPredictionCorrect.has_value(), match.Estimation.has_value());
        // An empty optional does not equal true, so unpicked matches add 0 here.
        correct += match.isPredictionCorrect == true ? 1 : 0;
    }
    const auto budget = *Ask<Opcodes::GetWeeklyOracleBudget>(
        {PredictionWeekId(CompetitionType::WomenLeague, week), CompetitionType::WomenLeague});
    // The two picks may give 0, 1 or 2 correct, depending on the season's results, so the expected
    // budget is worked out from the answer: 2 correct earn twice BudgetPerCorrectPrediction.
    EXPECT_EQ(budget.Budget, std::uint32_t(correct * BudgetPerCorrectPrediction));
    EXPECT_EQ(budget.CompetitionType, CompetitionType::WomenLeague);
    // The id is valid for the women's opcode, as used above, but the men's opcode refuses it.
    EXPECT_EQ(ErrorFor<Opcodes::OracleListEstimations>(Week(CompetitionType::WomenLeague, week)), CannotServe)
        << "a women's week is no men's week";
}

} // namespace

} // namespace kestrova::devserver
