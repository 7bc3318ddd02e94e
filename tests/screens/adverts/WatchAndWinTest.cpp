/*
 * Plays through the dialog that rewards watching an advert, from the offer through the advert to
 * the reward, the refusal or the purchase of the pass. The tests tap the real buttons, move time
 * forward by hand and make the test server fail where needed. Success is judged by the view shown,
 * the requests the server counted and the growth of the budget since sign-in.
 */
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "game/store/PurchaseManager.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserBudget.h"

namespace kestrova {

namespace {

// Each test starts signed in, with the budget noted after the launch, so Earned gives just what
// the test itself added.
struct WatchAndWinTest : Journey
{
    WatchAndWinTest()
    {
        LaunchSignedIn();
        budget = BudgetService::Instance()->GetMaxBudget();
    }

    qint64 Earned() const { return BudgetService::Instance()->GetMaxBudget() - budget; }
    static void Open() { DialogWatchAndWin::Open("FromSquad", AdScreenName::CreateTeam); }
    static void WithdrawThePass() { PurchaseManager::Instance()->DataStore().reset(); }

    // Waits for the advert, lets it run for the given time and closes it. Less than
    // TestAdvert::Length means leaving early.
    void WatchFor(Seconds time)
    {
        WaitFor<TestAdvert>();
        Advance(time);
        TapField("btnCloseAdvert");
    }

    qint64 budget = 0;
};

TEST_F(WatchAndWinTest, AWatchedAdvertIsReportedOnceAndOneLeftEarlyNotAtAll)
{
    PanelService::OpenPanel(PanelTypes::WeeklyAds);
    Shot("watch-offer");
    TapField("btnWatchAd");
    WaitFor<TestAdvert>();
    Shot("watch-advert", 1.2s);
    WatchFor(TestAdvert::Length);
    // Variant is a plain number, so the state is cast for the comparison.
    EXPECT_EQ(WaitFor<DialogWatchAndWinView>()->Variant(), int(WatchAndWinState::KpassActivePostWatch));
    Shot("watch-done");
    EXPECT_TRUE(Shows("4/5"));

    TapField("btnWatchAd");
    // One second is too short for a reward. The counts are checked after the dialog has gone, so a
    // second report or payment made on closing would show up in them.
    WatchFor(1s);
    WaitUntilGone<DialogWatchAndWin>(1s);
    EXPECT_EQ(server.Count(Opcodes::AdLimitsWatch), 1);
    EXPECT_EQ(Earned(), 500'000);
}

TEST_F(WatchAndWinTest, AnAdvertThatFailsLeadsBackToTheOffer)
{
    // A video has to be ready first, or the call below would not occupy the service.
    Expect([] { return AdvertService::Instance()->IsRewardedVideoAvailable(); }, "a video");
    // The service shows one video at a time, so the dialog's own cannot be shown.
    AdvertService::Instance()->ShowRewardedVideo("other");
    // The other advert is hidden, not closed, so its video still counts as showing when the dialog
    // asks for its own.
    WaitFor<TestAdvert>()->SetActive(false);
    Open();
    TapField("btnWatchAd");
    WaitFor<DialogOkay>();
    Shot("watch-failed");
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    // The watch dialog is still open beneath the message and has to be closed separately; that is
    // the way back to the offer.
    TapField("btnClose");
    WaitUntilGone<DialogWatchAndWin>();
    EXPECT_EQ(Earned(), 0);
}

TEST_F(WatchAndWinTest, ARefusalNamesItsLimitAndEndsTheFlow)
{
    WithdrawThePass();
    server.Fail(Opcodes::AdLimitsWatch, 1);
    // Today's count, the week's count and the expected title. A week at 0 gets the general header,
    // a day at 0 with 3 left in the week the daily one, and with both above 0 the refusal is shown
    // as an ordinary error.
    const std::tuple<int, int, const char*> cases[] = {{0, 0, "TXT_DIALOG_WATCH_WIN_REWARDS_TO_USE_HEADER"},
                                                       {0, 3, "TXT_DIALOG_WATCH_WIN_REWARDS_TO_USE_HEADER_DAILY"},
                                                       {2, 3, "TXT_DIALOG_DAILYLOGIN_ERROR_TITLE"}};
    for (const auto& [today, thisWeek, title] : cases) {
        UserBudget::Instance()->SetCurrentDailyAdCount(today);
        UserBudget::Instance()->SetCurrentWeeklyAdCount(thisWeek);
        Open();
        // Without the pass there is no offer to show first: the advert starts as soon as the
        // dialog opens.
        EXPECT_FALSE(Find<DialogWatchAndWinView>());
        WatchFor(TestAdvert::Length + 100ms);
        EXPECT_EQ(WaitFor<DialogOkay>()->Title(), Tr(title));
        Shot(Format("watch-refused-{0}{1}", today, thisWeek));
        TapField("btnOk");
        // The dialog must be gone before the next round, which opens it anew with other counts.
        WaitUntilGone<DialogWatchAndWin>();
    }
    EXPECT_EQ(Earned(), 0);
}

TEST_F(WatchAndWinTest, ThePassCanBeBoughtAgainAfterAFailure)
{
    Open();
    server.FailWeb("/purchase");
    TapField("btnBuyKpass");
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();

    server.RestoreAll();
    // The dialog was not reopened, so the button must have survived the failed purchase.
    TapField("btnBuyKpass");
    WaitFor<DialogYesNo>();
    Shot("pass-bought");
    TapField("btnNo");
    Expect(
        [this] {
            const auto* view = Find<DialogWatchAndWinView>();
            return view && view->Variant() == int(WatchAndWinState::KpassPassivePostWatch);
        },
        "the view without the offer");
    Shot("watch-with-pass");
    // The new view replaces the offer instead of being stacked on it.
    EXPECT_EQ(FindAll<DialogWatchAndWinView>().size(), 1);
    EXPECT_EQ(Earned(), 5'000'000);
}

// The limits are fetched again after a purchase of the pass; when that fetch gives up, the view follows all the same.
TEST_F(WatchAndWinTest, APurchaseWhoseFetchOfTheLimitsGivesUpLogsItAndShowsTheView)
{
    Open();
    // Set after the dialog has opened, so the failure hits the fetch that follows the purchase.
    server.Fail(Opcodes::AdLimitsGetConfig, 1);
    TapField("btnBuyKpass");
    WaitFor<DialogYesNo>();
    TapField("btnNo");
    // Long enough for all three attempts to run out.
    Advance(20s);
    const auto* view = Find<DialogWatchAndWinView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Variant(), int(WatchAndWinState::KpassPassivePostWatch));
    EXPECT_EQ(Logged("Unhandled error"), 0);
    EXPECT_GE(Logged("The advert limits could not be fetched: FetchUserAdLimit failed after 3 attempts."), 1);
}

} // namespace

} // namespace kestrova
