#include "devserver/World.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/views/UIManager.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "screens/daily/PanelDailyLogin.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr int Prize = 100'000;

// Seven days of equal prizes, the first `claimed` of them collected, today the `today`th.
DataDailyLoginPopup Calendar(int today, int claimed, bool withPopup)
{
    DataFollowUp streak{.TodayPrize = Prize, .TodayIndex = today};
    for (int day = 1; day <= 7; ++day)
        streak.DataDailyLoginGiftList->push_back(
            {.Index = day,
             .Prize = Prize,
             .Status = day <= claimed ? DailyLoginStatusType::Claimed : DailyLoginStatusType::NotClaimed});
    DataDailyLoginPopup popup{.DataFollowUp = streak,
                              .AdButtonInteractable = true,
                              .AdButtonText = "Watch",
                              .PopupTitle = "Today's prize",
                              .PopupDesc = "Watch for more"};
    if (withPopup)
        popup.PopupId = Guid::NewGuid();
    popup.DatDailyLoginPopupItems->push_back({.Title = "Come back every day"});
    popup.DatDailyLoginPopupItems->push_back(
        {.InGamePanelType = EnumNumber(PanelTypes::Missions), .Title = "Missions", .Context = "Every way to earn"});
    return popup;
}

struct DailyLoginTest : Journey
{
    explicit DailyLoginTest(devserver::Options options = {}) : Journey(options) { LaunchSignedIn(); }

    PanelDailyLogin* Open(const DataDailyLoginPopup& popup)
    {
        PanelService::OpenPanel(PanelTypes::DailyLogin, PanelDailyLoginProvider::Data{popup});
        PanelDailyLogin* screen = WaitFor<PanelDailyLogin>();
        Advance(4s);
        Settle();
        return screen;
    }

    static QQuickItem* PartOf(QObject* owner, const char* name)
    {
        return qvariant_cast<QQuickItem*>(owner->property(name));
    }

    /// Watches the advert of `screen` to its end. A record without its popup hides the button, which is pressed all the
    /// same.
    void WatchAdvert(PanelDailyLogin& screen)
    {
        qobject_cast<Button*>(PartOf(&screen, "popupAdBtn"))->Click();
        WaitFor<TestAdvert>();
        Advance(TestAdvert::Length);
        TapField("btnCloseAdvert");
        Settle();
    }

    QString TileText(int index) { return TextOf("dailyLoginPrize", FindAll<DailyLoginPrizes>().at(index)); }
};

/// The server greets the day's first sign-in with the calendar, whose prize it has counted by then.
struct DailyLoginOnSignIn : DailyLoginTest
{
    DailyLoginOnSignIn() : DailyLoginTest({.popups = true}) {}

    qint64 ServersTotal()
    {
        devserver::World& world = server.State();
        return world.accounts.WithId(UserIdentity::Instance()->UserId())->Budget(world.season.CurrentWeek());
    }
};

// The pushed calendar joins the queue on Home; today's tile animates, and the popup's advert adds its reward.
TEST_F(DailyLoginTest, APushedCalendarOpensOnHomeAndItsAdvertAddsTheReward)
{
    QObject listener;
    QList<bool> input;
    UIManager::OnGraphicRaycasterEnabledStatusChanged.Subscribe(&listener, [&input](bool on) { input.append(on); });
    server.Push<Opcodes::GetDailyLoginPopup>(Calendar(2, 2, true));
    Settle();
    ActionQueueService::Instance()->TryInvokeNextAction();
    PanelDailyLogin* screen = WaitFor<PanelDailyLogin>();
    // Today's prize appears once its tile has turned; the others' at once.
    Advance(1s);
    EXPECT_EQ(TileText(0), FormatPrice(Prize));
    EXPECT_NE(TileText(1), FormatPrice(Prize));
    Advance(3s);
    Settle();
    EXPECT_EQ(TileText(1), FormatPrice(Prize));
    // The main canvas is off while the popup is raised, and on again after.
    EXPECT_EQ(input, (QList<bool>{false, true}));
    Shot("daily-login");
    EXPECT_EQ(server.Count(Opcodes::SetDailyLoginPopup), 1);
    EXPECT_EQ(ServerSwitches::Instance()->LoginRewardedData()->TodayIndex, 2);
    const QList<DailyLoginPrizes*> tiles = FindAll<DailyLoginPrizes>();
    ASSERT_EQ(tiles.size(), 7);
    EXPECT_EQ(tiles.at(1)->ClaimedLook(), 1);
    EXPECT_EQ(tiles.at(2)->ClaimedLook(), 0);
    EXPECT_EQ(screen->TotalBudget(), 7 * Prize);
    EXPECT_EQ(screen->TotalClaimedBudget(), 2 * Prize);
    EXPECT_TRUE(PartOf(screen, "collectedPopup")->isVisible());

    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    TapField("popupAdBtn");
    WaitFor<TestAdvert>();
    Advance(TestAdvert::Length);
    TapField("btnCloseAdvert");
    Settle();
    EXPECT_EQ(server.Count(Opcodes::DailyLoginAdPopup), 1);
    const qint64 reward = BudgetService::Instance()->GetMaxBudget() - budget;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(TileText(1), FormatPrice(std::uint32_t(Prize + reward)));
    EXPECT_EQ(screen->TotalClaimedBudget(), 2 * Prize + reward);
    EXPECT_FALSE(screen->Data().AdButtonInteractable);
    ASSERT_TRUE(Find<DialogOkay>());
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::Default);
}

// A reward for a record without its streak still reaches the budget; an error changes nothing.
TEST_F(DailyLoginTest, ARewardWithoutStreakAddsTheBudgetAndAnErrorOnlyWarns)
{
    DataDailyLoginPopup bare = Calendar(0, 0, false);
    bare.DataFollowUp.reset();
    PanelDailyLogin* screen = Open(bare);
    EXPECT_EQ(server.Count(Opcodes::SetDailyLoginPopup), 0);
    EXPECT_FALSE(PartOf(screen, "collectedPopup")->isVisible());
    EXPECT_EQ(screen->TotalBudget(), 0);

    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    // An empty title stays empty rather than the template's.
    server.Override<Opcodes::DailyLoginAdPopup>(DataDailyLoginAdPopup{.Title = "", .RewardAmount = 300'000},
                                                devserver::Times::Once);
    WatchAdvert(*screen);
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget + 300'000);
    ASSERT_TRUE(Find<DialogOkay>());
    EXPECT_EQ(Find<DialogOkay>()->Title(), QString());
    TapField("btnOk");
    Settle();

    // The same record again, whose advert the server refuses.
    screen->DeActivate();
    WaitUntilGone<PanelDailyLogin>();
    screen = Open(bare);
    server.Fail(Opcodes::DailyLoginAdPopup, EnumNumber(DailyLoginAdErrorCodes::AlreadyClaimed), devserver::Times::Once);
    WatchAdvert(*screen);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_PANEL_DAILY_LOGIN_ERROR_ALREADY_CLAIMED")));
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget + 300'000);

    // A code without words of its own is told as any refusal is, not with an empty warning.
    TapField("btnOk");
    screen->DeActivate();
    WaitUntilGone<PanelDailyLogin>();
    screen = Open(bare);
    server.Fail(Opcodes::DailyLoginAdPopup, 88, devserver::Times::Once);
    WatchAdvert(*screen);
    EXPECT_EQ(WaitFor<DialogOkay>()->Description(), Tr("TXT_KIT_REFUSED"));
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget + 300'000);
}

// What the week can bring is what its seven cards add up to, also when the seventh pays more than today.
TEST_F(DailyLoginTest, TheWeeksTotalIsTheSumOfItsCardsAlsoAfterTheAdvert)
{
    DataDailyLoginPopup popup = Calendar(2, 2, false);
    popup.DataFollowUp->DataDailyLoginGiftList->back().Prize = 5 * Prize;
    PanelDailyLogin* screen = Open(popup);
    const auto header = [&] { return PartOf(screen, "sliderHeaderText")->property("text").toString(); };
    EXPECT_EQ(screen->TotalBudget(), 11 * Prize);
    EXPECT_TRUE(header().contains(FormatPrice(11 * Prize))) << header().toStdString();

    // The advert's reward joins today's card, and so the week's total.
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    WatchAdvert(*screen);
    const qint64 reward = BudgetService::Instance()->GetMaxBudget() - budget;
    ASSERT_GT(reward, 0);
    EXPECT_EQ(TileText(1), FormatPrice(std::uint32_t(Prize + reward)));
    EXPECT_EQ(screen->TotalBudget(), 11 * Prize + reward);
    EXPECT_TRUE(header().contains(FormatPrice(11 * Prize + reward))) << header().toStdString();
    Advance(1s);
    EXPECT_EQ(TextOf("totalBudgetText", screen), FormatPrice(11 * Prize + reward, true, false));
}

TEST_F(DailyLoginTest, TheButtonOfAnAdvertUsedTodayOnlySaysTomorrowAndAFinishedSeasonCloses)
{
    DataDailyLoginPopup used = Calendar(3, 3, true);
    used.AdButtonInteractable = false;
    PanelDailyLogin* screen = Open(used);
    TapField("popupAdBtn");
    Settle();
    EXPECT_FALSE(screen->Data().PopupId);
    EXPECT_FALSE(Find<TestAdvert>());
    EXPECT_EQ(server.Count(Opcodes::DailyLoginAdPopup), 0);

    SessionWeek::Instance()->SetIsSeasonFinished(true);
    LeaveScreen(PanelTypes::DailyLogin);
    PanelService::OpenPanel(PanelTypes::DailyLogin, PanelDailyLoginProvider::Data{used});
    Settle();
    EXPECT_FALSE(Find<PanelDailyLogin>());
    EXPECT_EQ(server.Count(Opcodes::SetDailyLoginPopup), 1);
}

// The bar fills by the share of the total that was collected, and never beyond its track.
TEST_F(DailyLoginTest, TheSliderFillsByTheCollectedShareUpToItsTrack)
{
    struct Row
    {
        int claimed;
        int prizeTimes; // each day's prize against today's
        double shown;   // the share of the track that the bar covers
    };
    for (const Row& row : {Row{2, 1, 2.0 / 7}, Row{7, 1, 1}, Row{7, 3, 1}}) {
        DataDailyLoginPopup popup = Calendar(row.claimed, row.claimed, false);
        for (DataDailyLoginGift& gift : *popup.DataFollowUp->DataDailyLoginGiftList)
            gift.Prize = Prize * row.prizeTimes;
        Open(popup);
        const QQuickItem* bar = PartOf(Find<PanelDailyLogin>(), "sliderHandle");
        const double width = bar->width();
        ASSERT_GT(width, 0);
        EXPECT_NEAR(bar->x(), -(width - width * row.shown), 1) << row.claimed << " " << row.prizeTimes;
        LeaveScreen(PanelTypes::DailyLogin);
    }
}

// The prize that the session's data did not have yet, and the advert's, reach the total that the squad and budget
// screens show: the client and the server keep one figure.
TEST_F(DailyLoginOnSignIn, TheDaysPrizeAndItsAdvertKeepTheServersTotal)
{
    PanelDailyLogin* screen = WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), ServersTotal());
    WatchAdvert(*screen);
    EXPECT_EQ(server.Count(Opcodes::DailyLoginAdPopup), 1);
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), ServersTotal());
}

// Opened again the same day (from the missions), the server's calendar shows what the advert's answer showed:
// today's card with the advert's share and the week's total that holds it.
TEST_F(DailyLoginOnSignIn, OpenedAgainAfterTheAdvertItShowsTheSameFigures)
{
    PanelDailyLogin* screen = WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    WatchAdvert(*screen);
    const int today = screen->Data().DataFollowUp->TodayIndex - 1;
    const QString card = TileText(today);
    const qint64 total = screen->TotalBudget();
    ASSERT_EQ(server.Count(Opcodes::DailyLoginAdPopup), 1);
    LeaveScreen(PanelTypes::DailyLogin);

    PanelService::OpenPanel(PanelTypes::DailyLogin);
    PanelDailyLogin* again = WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    EXPECT_EQ(server.Count(Opcodes::DailyLoginMission), 1);
    EXPECT_EQ(TileText(today), card);
    EXPECT_EQ(again->TotalBudget(), total);
}

// Opened by number, it asks the server for the calendar; a card leads on and leaves the calendar behind.
TEST_F(DailyLoginTest, OpenedByNumberItAsksForTheCalendarAndACardLeadsOn)
{
    PanelService::OpenPanel(PanelTypes::DailyLogin);
    WaitFor<PanelDailyLogin>();
    Advance(4s);
    Settle();
    EXPECT_EQ(server.Count(Opcodes::DailyLoginMission), 1);
    ASSERT_FALSE(FindAll<ViewDailyOpeningEvent>().isEmpty());
    ViewDailyOpeningEvent* card = FindAll<ViewDailyOpeningEvent>().first();
    ASSERT_TRUE(card->isVisible());
    Tap(card);
    WaitUntilGone<PanelDailyLogin>();
}

} // namespace

} // namespace kestrova
