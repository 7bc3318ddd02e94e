/*
 * Opens screens on a dev server's player and checks the short lesson that each screen in the table
 * starts: its steps, its finished flag, its report to the server, and that it does not come twice.
 * Open brings up a screen and its overlay, GoThrough plays the lesson to its end, and the later
 * tests drive single steps by hand where the kind of touch matters. Progress lives in two places,
 * TutorialFlags in the app and the server's record for the player, so the tests look at both and
 * launch again to see what the server kept.
 */
#include "engine/controls/ScrollArea.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/missions/PanelMissions.h"
#include "screens/profile/account/SignOut.h"
#include "screens/store/PanelStore.h"
#include "screens/store/dialogs/DialogStandardInfo.h"
#include "screens/store/items/BaseStoreItem.h"
#include "session/GameManager.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

struct FeatureTutorialsTest : Journey
{
    // Just "Main" is recorded as done, and before the launch, so the session starts with the first
    // tutorial behind it and the screens' own lessons still ahead.
    FeatureTutorialsTest()
    {
        player = server.NewPlayer();
        server.SetTutorials(player.id, {"Main"});
        LaunchSignedIn(player);
    }

    /// Opens the screen, and gives the overlay of the lesson that it starts, or null if none comes.
    TutorialMask* Open(PanelTypes type)
    {
        // The screen must have opened before the search starts. The result of RunUntil is dropped
        // because no overlay is a valid answer: a caller that expects none waits out the full
        // three seconds and gets null.
        Await(PanelService::OpenPanel(type));
        (void)RunUntil([this] { return Find<TutorialMask>() != nullptr; }, 3s);
        return Find<TutorialMask>();
    }

    /// Goes through the lesson in front as a player does: a tap on each step, a swipe up its list where it asks for
    /// one. Gives the ids of the steps it saw.
    QStringList GoThrough()
    {
        QStringList seen;
        // The QPointer turns null when the overlay is destroyed, so the wait below can ask about
        // it after the tap has taken it away.
        while (QPointer<TutorialMask> mask = Find<TutorialMask>()) {
            // A copy of the step, since its text is still compared and printed after the overlay
            // may have gone.
            const TutorialMask::StepData step = mask->Step();
            seen += step.text;
            Shot(step.text, 1s);
            EXPECT_TRUE(Shows(Tr(step.text))) << step.text.toStdString();
            // A step without a hole is tapped in the middle of the whole overlay instead.
            const std::optional<QRectF> hole = mask->FingerHole();
            // The overlay covers the canvas, so its points are the canvas's.
            const QPointF centre = hole ? hole->center() : mask->boundingRect().center();
            if (step.IsSwipeFinger)
                Drag(centre, centre - QPointF(0, 300));
            else
                TapAt(centre);
            // A step counts as passed when its overlay is gone or shows another text. The size
            // check stops a lesson that never ends: the longest one here has two steps, and a
            // fifth one seen is a failure even if it was passed.
            if (!RunUntil([&] { return !mask || mask->Step().text != step.text; }) || seen.size() > 4) {
                ADD_FAILURE() << "stuck at " << step.text.toStdString();
                break;
            }
            // The loop reads a missing overlay as the end of the lesson, so the next step gets two
            // frames to put up its own first.
            Frames(2);
        }
        return seen;
    }

    devserver::Player player;
};

TEST_F(FeatureTutorialsTest, EachScreenTeachesItselfOnceAndTellsTheServer)
{
    // The name sent to the server follows neither the panel type nor the flag: Joker reports
    // "PanelStore", and Fixtures reports "PanelMatchCenter". A new lesson needs its own row with
    // all four values.
    const struct
    {
        PanelTypes screen;
        QStringList steps;
        QString name;
        // A pointer to a const getter, called on the TutorialFlags singleton once the lesson has
        // ended.
        bool (TutorialFlags::*finished)() const;
    } lessons[] = {
        {PanelTypes::Joker,
         {"TUTORIAL_PANEL_STORE_1", "TUTORIAL_PANEL_STORE_2"},
         "PanelStore",
         &TutorialFlags::IsPanelStoreTutorial},
        {PanelTypes::Missions,
         {"TUTORIAL_PANEL_MISSION_1", "TUTORIAL_PANEL_MISSION_2"},
         "PanelMission",
         &TutorialFlags::IsPanelMissionsTutorial},
        {PanelTypes::Leagues,
         {"TUTORIAL_PANEL_LEAGUE_1", "TUTORIAL_PANEL_LEAGUE_2"},
         "PanelLeague",
         &TutorialFlags::IsPanelLeagueTutorial},
        {PanelTypes::Fixtures,
         {"TUTORIAL_PANEL_MATCHES_1", "TUTORIAL_PANEL_MATCHES_2"},
         "PanelMatchCenter",
         &TutorialFlags::IsPanelMatchesTutorial},
        {PanelTypes::FanLeague,
         {"TUTORIAL_PANEL_FAN_LEAGUE_1"},
         "PanelFanLeague",
         &TutorialFlags::IsPanelFanLeagueTutorial},
        {PanelTypes::FootballSeerWoman,
         {"TUTORIAL_PANEL_WOMAN_SEER_1"},
         "PanelWomenLeague",
         &TutorialFlags::IsPanelWomanLeagueTutorial},
        {PanelTypes::FootballSeerMan, {"TUTORIAL_PANEL_MAN_SEER_1"}, "PanelSeer", &TutorialFlags::IsPanelSeerTutorial},
        {PanelTypes::Quiz, {"TUTORIAL_PANEL_10_10_1"}, "PanelTenToTen", &TutorialFlags::IsPanelQuizTutorial},
        {PanelTypes::Tournament, {"TUTORIAL_PANEL_ONE_ONE_1"}, "PanelOneOnOne", &TutorialFlags::IsPanelOnOneOnTutorial},
    };
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.name.toStdString());
        // An assertion, as GoThrough on a screen without an overlay would just return an empty
        // list. It ends the whole test, so the lessons after it are not tried.
        ASSERT_NE(Open(lesson.screen), nullptr);
        EXPECT_EQ(GoThrough(), lesson.steps);
        EXPECT_TRUE((TutorialFlags::Instance()->*lesson.finished)());
        // The requests of the earlier lessons are in the same list, so the newest one is compared.
        EXPECT_TRUE(server.Requests<Opcodes::TutorialIsOver>().back() == lesson.name);
        EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
        LeaveScreen(lesson.screen);
        // The screen was left first, so this is a real second opening and not the same visit.
        EXPECT_EQ(Open(lesson.screen), nullptr) << "taught twice";
        LeaveScreen(lesson.screen);
    }

    // Up to here the flags in memory could have kept the lessons away. A new launch has to learn
    // it from the server, and the store, first in the table, stands for the rest.
    Relaunch();
    WaitUntilSignedIn();
    EXPECT_EQ(Open(PanelTypes::Joker), nullptr) << "the server forgot";
}

TEST_F(FeatureTutorialsTest, TheStoreUnlocksItsButtonsOnceItsListHasMoved)
{
    TutorialMask* first = Open(PanelTypes::Joker);
    ASSERT_NE(first, nullptr);
    // The overlay's centre lies outside the hole of this step, so the tap must change nothing.
    // Comparing the pointers shows that the same overlay still stands.
    TapAt(CentreOf(first));
    Frames(2);
    EXPECT_EQ(Find<TutorialMask>(), first) << "a press beside the hole of a step that waits for a tap";
    TapAt(first->FingerHole()->center());
    (void)RunUntil([this] { return Find<TutorialMask>() && Find<TutorialMask>()->Step().IsSwipeFinger; });
    int raised = 0;
    // Subscribed in the middle of the lesson, so that the count covers the end that the drags
    // below bring about.
    PanelStore::TutorialFinished.Subscribe(PanelStore::Instance(), [&raised] { ++raised; });
    const auto captain = [] {
        // The item is looked up anew at each call, through QPointers that may have turned null.
        // The cast at the end gives both returns the same type, which the lambda's deduced return
        // type requires.
        for (const QPointer<BaseStoreItem>& item : PanelStore::Instance()->StoreItems())
            if (item && item->Id() == PanelStore::GetProduct(ProductRefType::SecondCaptain))
                return item.data();
        return static_cast<BaseStoreItem*>(nullptr);
    };
    ASSERT_TRUE(captain());
    EXPECT_FALSE(captain()->ButtonBuy()->Interactable()) << "nothing is bought in the middle of the lesson";
    const QPointF packs = CentreOf(PanelStore::Instance()->GetMiddleView());
    // Two drags, though one may be enough to end the lesson: the event must still be raised once
    // and the server told once.
    Drag(packs, packs - QPointF(0, 300));
    Drag(packs, packs - QPointF(0, 300));
    Frames(2);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_EQ(server.Count(Opcodes::TutorialIsOver), 1);

    // The lesson over, a buy button takes a real tap.
    EXPECT_TRUE(captain()->ButtonBuy()->Interactable());
    Tap(captain()->ButtonBuy());
    WaitFor<DialogStandardInfo>();
    EXPECT_TRUE(Shows(Tr("TXT_STORE_PURCHASE_DONE")));
}

TEST_F(FeatureTutorialsTest, AListThatFillsAfterItsStepOpensIsScrolledNotPressed)
{
    // The missions come after the step has shown, over a list that was empty then.
    server.SetDelay(Opcodes::GetMissions, 3s);
    // With the answer held back for three seconds, the lesson opens over a list without rows and
    // has to notice later that it can scroll.
    TutorialMask* first = Open(PanelTypes::Missions);
    ASSERT_NE(first, nullptr);
    Settle();
    TapAt(first->FingerHole()->center());
    // On failure the message names the step that was in front, or says that there was none.
    ASSERT_TRUE(RunUntil([this] { return Find<TutorialMask>() && Find<TutorialMask>()->Step().IsSwipeFinger; }))
        << (Find<TutorialMask>() ? Find<TutorialMask>()->Step().text.toStdString() : "no overlay");
    const QPointer<TutorialMask> second = Find<TutorialMask>();
    const auto* missions = StandalonePanelService::TryGetPanel<PanelMissions>();
    // Six seconds outlast the delay of three. MaxPosition above zero means that the rows have come
    // and no longer fit the view.
    ASSERT_TRUE(RunUntil([missions] { return missions->ScrollList()->MaxPosition() > 0; }, 6s));
    Settle();

    TapAt(second->FingerHole()->center());
    Frames(2);
    ASSERT_EQ(Find<TutorialMask>(), second) << "a press on a list that can scroll";
    EXPECT_FALSE(TutorialFlags::Instance()->IsPanelMissionsTutorial());
    // The hole's centre is over the list, so a drag from there is the swipe that the step asks
    // for.
    const QPointF list = second->FingerHole()->center();
    Drag(list, list - QPointF(0, 300));
    Frames(2);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelMissionsTutorial());
}

TEST_F(FeatureTutorialsTest, APressOnAListTooShortToScrollEndsTheLesson)
{
    TutorialMask* first = Open(PanelTypes::Missions);
    ASSERT_NE(first, nullptr);
    Settle();
    TapAt(first->FingerHole()->center());
    ASSERT_TRUE(RunUntil([this] { return Find<TutorialMask>() && Find<TutorialMask>()->Step().IsSwipeFinger; }));
    const QPointer<TutorialMask> second = Find<TutorialMask>();
    Settle();
    // One mission left to show: the list has nothing to scroll.
    ScrollArea* list = StandalonePanelService::TryGetPanel<PanelMissions>()->ScrollList();
    // The rows are the children of the item in the list's "column" property. Leaving out the first
    // and hiding the others keeps one: of four rows, three are hidden.
    const QList<QQuickItem*> rows = list->property("column").value<QQuickItem*>()->childItems();
    for (QQuickItem* row : rows.mid(1))
        row->setVisible(false);
    // The layout has to catch up before the tap. While the list could still scroll, a press would
    // leave the step standing, as the test above shows.
    ASSERT_TRUE(RunUntil([list] { return list->MaxPosition() == 0; }));
    TapAt(second->FingerHole()->center());
    Frames(2);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_TRUE(TutorialFlags::Instance()->IsPanelMissionsTutorial());
    // The list is checked for being empty before back() is called, since an expectation that
    // failed earlier does not stop the test.
    const auto reported = server.Requests<Opcodes::TutorialIsOver>();
    EXPECT_TRUE(!reported.empty() && reported.back() == "PanelMission");
}

TEST_F(FeatureTutorialsTest, ASignOutOrARestartInTheMiddleLeavesNothingBehind)
{
    ASSERT_NE(Open(PanelTypes::Leagues), nullptr);
    // The restart comes while the first step's overlay is up, so nothing of the lesson has been
    // completed or reported.
    Restart();
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
    EXPECT_TRUE(TutorialManager::Instance()->CompletedSteps().isEmpty());
    EXPECT_FALSE(TutorialFlags::Instance()->IsPanelLeagueTutorial());

    // Queued again at the new game start, it begins from its first step.
    ASSERT_NE(Open(PanelTypes::Leagues), nullptr);
    EXPECT_EQ(Find<TutorialMask>()->Step().text, "TUTORIAL_PANEL_LEAGUE_1");

    Await(SignOut());
    Frames(2);
    EXPECT_FALSE(Find<TutorialMask>());
    EXPECT_EQ(GameManager::Instance()->CurrentGameState(), GameState::Game);
    // The same player signs in again after a full quit. The lesson was never finished, so the
    // server still has it ahead and both steps must come.
    Quit();
    LaunchSignedIn(player);
    ASSERT_NE(Open(PanelTypes::Leagues), nullptr);
    EXPECT_EQ(GoThrough(), (QStringList{"TUTORIAL_PANEL_LEAGUE_1", "TUTORIAL_PANEL_LEAGUE_2"}));
}

} // namespace

} // namespace kestrova
