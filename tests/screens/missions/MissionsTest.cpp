/*
 * Tests the missions screen: which cards it shows, how they look, and where a tap on them leads.
 * Many tests bypass the server by handing their own list to ShowMissions and then reading the
 * cards back from the screen; others use the server's list and follow an advert or a refusal
 * through to its effect. The user's state (season finished, tutorial, linked card) also shapes the
 * result, so the tests set it before the list is shown or the card is tapped.
 */
#include "core/AppLifecycle.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/sound/SoundManager.h"
#include "game/adverts/desktop/TestAdvert.h"
#include "game/squad/BudgetService.h"
#include "game/store/PurchaseManager.h"
#include "screens/missions/PanelMissions.h"
#include "screens/missions/ViewMissionsBase.h"
#include "screens/squad/PanelCreateTeam.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

struct MissionsTest : Journey
{
    // Signing in happens in the constructor, so a test body starts with a player in the app and
    // can set up server failures before the missions open.
    MissionsTest() { LaunchSignedIn(); }

    PanelMissions* OpenMissions()
    {
        PanelService::OpenPanel(PanelTypes::Missions);
        PanelMissions* screen = WaitFor<PanelMissions>();
        Settle();
        return screen;
    }

    // A completed mission is made unclickable and an open one clickable. Tests that need another
    // combination change the flags afterwards.
    static ReceiveDataMissions Mission(int order, std::optional<PanelTypes> action, bool completed = false)
    {
        return {.IsCompleted = completed,
                .Title = QString("Mission %1").arg(order),
                .Order = order,
                .ButtonAction = action,
                .IsClickable = !completed};
    }

    QList<ViewMissionsBase*> Cards()
    {
        QList<ViewMissionsBase*> cards;
        // Looks at direct children in their child order and skips hidden cards, so a card that is
        // merely hidden counts as left out.
        for (QQuickItem* child : Field("missionsContent")->childItems())
            if (auto* card = qobject_cast<ViewMissionsBase*>(child); card && card->isVisible())
                cards.append(card);
        return cards;
    }

    std::vector<int> Orders()
    {
        std::vector<int> orders;
        for (const ViewMissionsBase* card : Cards())
            orders.push_back(card->Data().Order);
        return orders;
    }
};

TEST_F(MissionsTest, TheScreenShowsTheServersMissionsInItsOrderAndAnAnswerReplacesThem)
{
    PanelMissions* screen = OpenMissions();
    Shot("missions");
    EXPECT_GE(server.Count(Opcodes::OpenPanel), 1);
    const int offered = int(Cards().size());
    // At least eight cards are needed so that the list has something to scroll and the drag below
    // can start on the fourth.
    EXPECT_GE(offered, 8);
    EXPECT_TRUE(Shows(Cards().front()->Data().Title.value_or("")));

    int scrolled = 0;
    screen->ScrollEventActionTutorial.Subscribe(screen, [&scrolled] { ++scrolled; });
    // Dragging from the fourth card up to the first scrolls the list, which must raise the
    // tutorial's scroll event.
    Drag(CentreOf(Cards().at(3)), CentreOf(Cards().at(0)));
    EXPECT_GT(scrolled, 0);

    // The orders 3, 1, 2 are deliberately unsorted: the cards must follow the list as given and
    // not be sorted by Order. The former cards must be gone.
    screen->ShowMissions({Mission(3, PanelTypes::Profile), Mission(1, std::nullopt), Mission(2, PanelTypes::Quiz)});
    Settle();
    EXPECT_EQ(Orders(), (std::vector{3, 1, 2}));
}

TEST_F(MissionsTest, AFinishedSeasonLeavesOutOrGreysTheMissionsOfClosedFeatures)
{
    PanelMissions* screen = OpenMissions();
    const std::vector missions{Mission(1, PanelTypes::Quiz), Mission(2, PanelTypes::FanLeague),
                               Mission(3, std::nullopt), Mission(4, PanelTypes::Default)};
    // The flag has to be set before ShowMissions, which is called again after each change to apply
    // it.
    UserManager::Instance()->SetIsSeasonFinished(true);
    screen->ShowMissions(missions);
    Settle();
    // Of the four missions, the quiz and the default action are left out. The fan league stays but
    // takes the done look, although its own flag is false, and the mission without an action is
    // untouched.
    ASSERT_EQ(Orders(), (std::vector{2, 3}));
    EXPECT_TRUE(Cards().at(0)->Completed());
    EXPECT_FALSE(Cards().at(1)->Completed());

    UserManager::Instance()->SetIsSeasonFinished(false);
    screen->ShowMissions(missions);
    Settle();
    EXPECT_EQ(Orders(), (std::vector{1, 2, 3, 4}));
    // Index 1 is now the fan league, which returns to its normal look once the season is on again.
    EXPECT_FALSE(Cards().at(1)->Completed());
}

TEST_F(MissionsTest, ButtonsFollowTheDoneAndClickableFlags)
{
    PanelMissions* screen = OpenMissions();
    ReceiveDataMissions doneLocked = Mission(1, PanelTypes::Profile, true);
    doneLocked.HasButton = true;
    // Copied from the first mission, so the two differ in IsClickable alone.
    ReceiveDataMissions doneOpen = doneLocked;
    doneOpen.IsClickable = true;
    ReceiveDataMissions openLocked = Mission(3, PanelTypes::Profile);
    openLocked.IsClickable = false;
    openLocked.HasButton = true;
    screen->ShowMissions({doneLocked, doneOpen, openLocked});
    Settle();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3);
    // Pairs of first button and info button. The info button follows IsClickable; the first button
    // is disabled just for the mission that is both done and not clickable. The third case shows
    // the difference: not done and not clickable gives true and false.
    const std::pair<bool, bool> expected[] = {{false, false}, {true, true}, {true, false}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(cards.at(index)->BtnFirst()->Interactable(), expected[index].first) << index;
        EXPECT_EQ(cards.at(index)->BtnGoMissionFromInfo()->Interactable(), expected[index].second) << index;
        EXPECT_TRUE(cards.at(index)->BtnGoMissionFromInfo()->isVisible());
    }
    // Text that is not a colour yields an empty result, so a caller can tell it from a real
    // colour.
    EXPECT_FALSE(ViewMissionsBase::ParseColour(QString("not a colour")));
    EXPECT_EQ(ViewMissionsBase::ParseColour(QString("#8F2442")), QColor("#8F2442"));
}

TEST_F(MissionsTest, AMissionLeadsToItsFeatureOnceTheTutorialIsOver)
{
    PanelMissions* screen = OpenMissions();
    screen->ShowMissions({Mission(1, PanelTypes::Profile)});
    Settle();
    // False here means that the tutorial is still running, and true that it is over, which is the
    // reverse of how the setter reads. While it runs, a tap must leave the missions in front.
    UserManager::Instance()->SetIsPanelMissionsTutorial(false);
    Tap(Cards().at(0));
    Settle();
    EXPECT_TRUE(Find<PanelMissions>());
    UserManager::Instance()->SetIsPanelMissionsTutorial(true);
    Tap(Cards().at(0));
    Expect([this] { return !Find<PanelMissions>(); }, "the profile in front");
}

// The fuel-card mission reads the user's card, not its done flag: a linked card brings the week's fuel budget and the
// done look, no card the usual content in the normal look.
TEST_F(MissionsTest, TheFuelCardMissionShowsItsBudgetOnceACardIsLinked)
{
    PanelMissions* screen = OpenMissions();
    // Looks the card up on each call, so no pointer is kept across ShowMissions. The result is
    // null when there is no card or the first one is of another type, hence the assertions before
    // use.
    const auto fuelCard = [this]() -> ViewMissionBaseViRivo* {
        return Cards().isEmpty() ? nullptr : qobject_cast<ViewMissionBaseViRivo*>(Cards().front());
    };
    const auto slider = [](ViewMissionBaseViRivo* card) { return card->findChild<ViRivoBudgetSliderView*>(); };

    UserManager::Instance()->AccountDetails().SetViRivoIntegration(std::nullopt);
    // The done flag is set to true while no card is linked, and the card must still look
    // unfinished. The second half reverses both values.
    screen->ShowMissions({Mission(1, PanelTypes::ViRivo, true)});
    Settle();
    ASSERT_TRUE(fuelCard());
    EXPECT_FALSE(fuelCard()->Completed());
    EXPECT_FALSE(slider(fuelCard())->isVisible());
    EXPECT_TRUE(Shows("Mission 1"));

    UserManager::Instance()->AccountDetails().SetViRivoIntegration(QString("7001204000341230"));
    // Taken before the list is shown again, so the check below proves that linking leads to
    // exactly one budget request.
    const int asked = server.Count(Opcodes::GetWeeklyBudgetDetails);
    screen->ShowMissions({Mission(1, PanelTypes::ViRivo, false)});
    Settle();
    ASSERT_TRUE(fuelCard());
    EXPECT_EQ(server.Count(Opcodes::GetWeeklyBudgetDetails), asked + 1);
    EXPECT_TRUE(fuelCard()->Completed());
    ASSERT_TRUE(slider(fuelCard())->isVisible());
    EXPECT_EQ(slider(fuelCard())->TotalBudget(), 5'000'000);
    // The card has to grow with the slider, or the budget would be cut off.
    EXPECT_GE(fuelCard()->height(), slider(fuelCard())->implicitHeight());
    Shot("missions-fuel-card");

    UserManager::Instance()->SetIsPanelMissionsTutorial(true);
    Tap(fuelCard());
    Expect([this] { return !Find<PanelMissions>(); }, "the partner card in front");
}

TEST_F(MissionsTest, TheAdvertMissionWatchesAnAdvertForBudget)
{
    PurchaseManager::Instance()->DataStore().reset();
    OpenMissions();
    // Read before the advert, as the check below compares the difference and not a fixed total.
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    ViewMissionsBase* card = nullptr;
    for (ViewMissionsBase* each : Cards())
        if (qobject_cast<ViewMissionsWatchEarn*>(each))
            card = each;
    ASSERT_TRUE(card);
    const QString title = card->TxtViewName()->Text();
    Tap(card);
    WaitFor<TestAdvert>();
    // The close button is tapped after the advert's full length has passed, so the advert counts
    // as watched and the reward is due.
    Advance(TestAdvert::Length);
    TapField("btnCloseAdvert");
    Settle();
    EXPECT_EQ(server.Count(Opcodes::AdLimitsWatch), 1);
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget() - budget, 500'000);
    // The same card is read again: after the reward, its title must be back to what it was before
    // the tap.
    EXPECT_EQ(card->TxtViewName()->Text(), title);

    // Back from a pause, the card brings the missions' music back.
    SoundManager::MainSoundAction(MusicLayerChoice{});
    AppLifecycle::Instance()->SetPaused(true);
    AppLifecycle::Instance()->SetPaused(false);
    EXPECT_EQ(SoundManager::CurrentLayers(), (MusicLayerChoice{true, false, true}));
}

// By taps: the squad screen's "Increase budget" leads here, and an advert raises the week's budget.
TEST_F(MissionsTest, TheSquadScreenLeadsHereAndAnAdvertRaisesTheBudget)
{
    PurchaseManager::Instance()->DataStore().reset();
    Await(PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{.isFromHome = false}));
    Settle();
    const qint64 budget = BudgetService::Instance()->GetMaxBudget();
    TapField("btnIncreaseBudget");
    WaitFor<PanelMissions>();
    Settle();
    // The advert mission is expected as the first card here; the assertion stops the test before a
    // different mission is tapped.
    auto* watch = Cards().front();
    ASSERT_TRUE(qobject_cast<ViewMissionsWatchEarn*>(watch));
    Tap(watch);
    WaitFor<TestAdvert>();
    Advance(TestAdvert::Length);
    TapField("btnCloseAdvert");
    Settle();
    // The missions have to be left to reach the squad screen again, and the raised budget is read
    // once that screen is back.
    LeaveScreen(PanelTypes::Missions);
    WaitFor<PanelCreateTeam>();
    Settle();
    EXPECT_EQ(BudgetService::Instance()->GetMaxBudget(), budget + 500'000);
    EXPECT_TRUE(Find<PanelCreateTeam>());
}

TEST_F(MissionsTest, ARefusedListSaysSoAndClosesTheScreen)
{
    // Set before the screen opens, because the list is requested on opening.
    server.Fail(Opcodes::GetMissions, 1);
    PanelMissions* screen = OpenMissions();
    bool ended = false;
    // The event is also raised when the screen closes, so a listener waiting for a scroll is not
    // left hanging. The subscription has to stand before the OK tap that closes it.
    screen->ScrollEventActionTutorial.Subscribe(screen, [&ended] { ended = true; });
    WaitFor<DialogOkay>();
    EXPECT_TRUE(Shows(Tr("MissionsServerError")));
    TapField("btnOk");
    WaitUntilGone<PanelMissions>();
    EXPECT_TRUE(ended);
}

} // namespace

} // namespace kestrova
