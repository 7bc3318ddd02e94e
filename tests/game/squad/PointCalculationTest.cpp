/*
 * Checks the total that PointCalculationService gives for last week while its points are being
 * calculated, and what it keeps when a fetch fails. The fixture silences the server's squad
 * answers, so a fetch stays open until the test pushes an answer or an error. PushWeeks sets last
 * week's status and remembers its id, which AnswerWith then uses, so it has to come first. The
 * number of updates shows which answers the service announced.
 */
#include "SquadSession.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/PointCalculationService.h"
#include "session/GameManager.h"
#include "user/state/SessionWeek.h"

namespace kestrova::samples {
namespace {

/// Last week is still being calculated, and the test answers the squad requests by hand.
class PointCalculationTest : public SquadSession
{
public:
    PointCalculationTest()
    {
        StartSquads();
        Advance(1s);
        // Long enough that no further fetch is allowed during a test unless the test shortens the
        // interval.
        SessionWeek::Instance()->SetGetSquadPointInPrePointCalculationInterval(60);
        Points().OnUpdate.Subscribe(&owner, [this] { ++updates; });
        server.Silence(Opcodes::GetSquad);
    }

    static PointCalculationService& Points() { return *PointCalculationService::Instance(); }

    /// Leaving out the newest weeks makes another week last week.
    void PushWeeks(int calculationStatus, int leftOut = 0)
    {
        auto weeks = EnvironmentVariable::Instance()->Weeks();
        weeks.resize(weeks.size() - leftOut);
        // The last entry is the current week, the one before it last week. With ten weeks and one
        // left out, nine remain and index 7 becomes last week instead of index 8.
        ReceiveDataWeek& lastWeek = weeks[weeks.size() - 2];
        lastWeek.CalculationStatus = calculationStatus;
        lastWeekId = lastWeek.Id;
        server.Push<Opcodes::GetWeekList>(ReceiveDataWeekWithType{.receiveDataWeeks = weeks});
        Frames(5);
    }

    void AnswerWith(std::uint8_t squadIndex, int points, bool secondSquad)
    {
        // The budget varies with the index, so the answers for the two squads differ in more than
        // their points.
        server.Push<Opcodes::GetSquad>(
            ReceiveDataGetSquad{.weekId = lastWeekId,
                                .ownerUserId = userId,
                                .weeklyTotalBudget = 100u + squadIndex,
                                .DataOwnedJokers = DataOwnedJokers{.HasSecondSquad = secondSquad},
                                .squadIndex = squadIndex,
                                .WeeklySquadTotalPoint = points});
        Frames(5);
    }

    std::optional<Guid> lastWeekId;
    int updates = 0;
};

TEST_F(PointCalculationTest, KeepsTheBetterSquadsTotalWhileLastWeekIsCalculated)
{
    PushWeeks(1);
    AnswerWith(0, 40, true);
    AnswerWith(1, 55, true);
    EXPECT_EQ(Points().GetTotalPoint(), 55);
    // The first answer says that there is a second squad, so the service waits for both and
    // announces the total once.
    EXPECT_EQ(updates, 1);
    const auto& summaries = GameManager::Instance()->UserTeamSummaryWeeklyPointDetails();
    const auto summary =
        std::ranges::find(summaries, lastWeekId, &ReceiveDataUserTeamSummaryWeeklyPointDetails::weekId);
    ASSERT_NE(summary, summaries.end());
    EXPECT_EQ(summary->weeklyTotalPoint, 55);
    // The summary takes the index of the better squad along with its points, not that of the squad
    // answered first.
    EXPECT_EQ(summary->squadIndex, 1);

    PushWeeks(2);
    Points().TryFetchCalculatingTotalPoint();
    EXPECT_EQ(Points().IsCalculating(), false);
    EXPECT_EQ(Points().GetTotalPoint(), 0);
    // Once the status is 2 the plain total is 0, but passing true still gives the 55 kept from
    // before.
    EXPECT_EQ(Points().GetTotalPoint(true), 55);
}

TEST_F(PointCalculationTest, RefreshesOnlyAfterTheIntervalAndAFailureKeepsThePoints)
{
    PushWeeks(0);
    AnswerWith(0, 40, false);
    Points().TryFetchCalculatingTotalPoint();
    // Only a few frames have passed of the 60 seconds, so this call is turned away.
    EXPECT_GE(Logged("Fetch on cooldown"), 1);

    SessionWeek::Instance()->SetGetSquadPointInPrePointCalculationInterval(1);
    Advance(1s);
    Points().TryFetchCalculatingTotalPoint();
    // While a fetch is open the total reads 0; the 40 is kept aside and comes back when the fetch
    // fails.
    EXPECT_EQ(Points().GetTotalPoint(), 0);
    server.PushError(Opcodes::GetSquad, 0);
    Frames(3);
    EXPECT_EQ(Logged("Failed to fetch last week's squad"), 0) << "a refusal is logged as itself";
    EXPECT_EQ(Points().GetTotalPoint(), 40);

    // An answer without a squad.
    Points().TryFetchCalculatingTotalPoint();
    server.Push(AnswerFrame{Opcodes::GetSquad, false, QByteArray("\xC0", 1)});
    Frames(3);
    EXPECT_EQ(Logged("Failed to fetch last week's squad with index 0."), 1);
    EXPECT_EQ(Points().GetTotalPoint(), 40);
    // Neither failure counts as an update; the only one so far came from the first answer.
    EXPECT_EQ(updates, 1);

    Points().TryFetchCalculatingTotalPoint();
    EXPECT_EQ(Points().GetTotalPoint(), 0);
    AnswerWith(0, 45, false);
    EXPECT_EQ(Points().GetTotalPoint(), 45);
    EXPECT_EQ(updates, 2);
}

TEST_F(PointCalculationTest, TheWeekBeforesTotalIsNeverTakenForANewLastWeek)
{
    PushWeeks(1);
    AnswerWith(0, 40, false);
    EXPECT_EQ(Points().GetTotalPoint(), 40);

    // Leaves out the newest week, so last week is now one for which no points have been received.
    PushWeeks(1, 1);
    server.PushError(Opcodes::GetSquad, 0);
    Frames(3);
    EXPECT_EQ(Points().GetTotalPoint(), 0);
    // Even passing true gives 0, since the 40 belongs to another week and is no fallback for this
    // one.
    EXPECT_EQ(Points().GetTotalPoint(true), 0);
}

} // namespace
} // namespace kestrova::samples
