/*
 * Drives a signed-in client against the test server to check how the fetch of the advert limits is
 * shared, retried, given up and restarted, and that a refused watch leaves the state alone. A test
 * arranges the server's failures or answers, moves the clock, then reads the stored count, the
 * requests or the log. Signing in makes a fetch of its own, so whether a failure is set before or
 * after LaunchSignedIn decides which fetch meets it.
 */
#include "game/adverts/AdLimitService.h"
#include "game/squad/BudgetService.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "support/journey/Journey.h"
#include "user/state/UserBudget.h"

namespace kestrova {

namespace {

using AdLimitServiceTest = Journey;

TEST_F(AdLimitServiceTest, CallersShareAFetchThatGivesUpAtTheThirdError)
{
    LaunchSignedIn();
    AdLimitService& limits = *AdLimitService::Instance();
    // The session's start has already asked for the limits; clearing leaves only the shared fetch
    // in the count below.
    server.ClearRequests();
    server.Fail(Opcodes::AdLimitsGetConfig, 1);
    const auto first = limits.FetchUserAdLimit();
    const auto second = limits.FetchUserAdLimit();
    // The fetch is still trying after 9 seconds and has given up by 17.
    Advance(9s);
    EXPECT_FALSE(first.IsDone());
    Advance(8s);
    EXPECT_THROW(first.Result(), Error);
    EXPECT_THROW(second.Result(), Error);
    // One request for each of the three attempts; a fetch for each caller would have made six.
    EXPECT_EQ(server.Requests<Opcodes::AdLimitsGetConfig>(), std::vector({1, 1, 1}));

    // The two numbers differ so that the stored 2 can only have come from MainCycleCount.
    server.Override<Opcodes::AdLimitsGetConfig>(DataUserDue{.DueCount = 5, .MainCycleCount = 2});
    Await(limits.FetchUserAdLimit());
    EXPECT_EQ(UserBudget::Instance()->CurrentDailyAdCount(), 2);
}

// The session's start asks for the limits without waiting for them: when it gives up, that is logged, and the
// session goes on.
TEST_F(AdLimitServiceTest, AStartWhoseFetchGivesUpIsLoggedAndTheSessionGoesOn)
{
    server.Fail(Opcodes::AdLimitsGetConfig, 1);
    LaunchSignedIn();
    Advance(20s);
    EXPECT_EQ(Logged("The advert limits could not be fetched: FetchUserAdLimit failed after 3 attempts."), 1);
    EXPECT_EQ(Logged("Unhandled error"), 0);
}

// The watch-and-win dialog asks for limits that are not stored yet without waiting either; its giving up is no more
// than the start's.
TEST_F(AdLimitServiceTest, ADialogWhoseFetchOfTheLimitsGivesUpLogsItAndStaysOpen)
{
    server.Fail(Opcodes::AdLimitsGetConfig, 1);
    LaunchSignedIn();
    Advance(20s);
    DialogWatchAndWin::Open("FromSquad", AdScreenName::CreateTeam);
    Advance(20s);
    EXPECT_EQ(Logged("The advert limits could not be fetched: FetchUserAdLimit failed after 3 attempts."), 2);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    EXPECT_TRUE(Find<DialogWatchAndWin>());
}

TEST_F(AdLimitServiceTest, ARestartEndsAnUnansweredFetchAndAsksAgain)
{
    LaunchSignedIn();
    // Stores 1 first, so that the 5 at the end can only come from the fetch that the restarted
    // session makes.
    server.Override<Opcodes::AdLimitsGetConfig>(DataUserDue{.DueCount = 1, .MainCycleCount = 1});
    Await(AdLimitService::Instance()->FetchUserAdLimit());
    server.Fail(Opcodes::AdLimitsGetConfig, 1);
    const auto fetch = AdLimitService::Instance()->FetchUserAdLimit();
    Settle();
    // Must come before the restart, or the new session's own fetch would fail too.
    server.RestoreAll();
    Restart();
    EXPECT_TRUE(fetch.IsCancelled());
    EXPECT_EQ(UserBudget::Instance()->CurrentDailyAdCount(), 5);
}

TEST_F(AdLimitServiceTest, ARefusedWatchChangesNothing)
{
    LaunchSignedIn();
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    server.Fail(Opcodes::AdLimitsWatch, 1);
    EXPECT_THROW(Await(AdLimitService::Instance()->SetUserAdLimit()), AdLimitException);
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget);
    EXPECT_EQ(UserBudget::Instance()->CurrentDailyAdCount(), 5);
}

} // namespace

} // namespace kestrova
