/*
 * Opens screens by number, goes back and taps, then checks which screens, data and dialogs are
 * left. A QPointer turns null with its object, which tells a destroyed screen from a hidden one,
 * and the note given to Open() tells whether a screen came back with its data. Further tests bring
 * in the action queue, a server that refuses or stays silent, and the analytics journal, where the
 * order of closing, answering and destroying matters.
 */
#include "engine/controls/Picture.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/queue/ActionQueueService.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/PanelRig.h"
#include "ui/panels/base/Canvases.h"

namespace kestrova {

using BackStackTest = PanelRig;

TEST_F(BackStackTest, EachScreenComesBackWithItsDataAndHomeStaysTheSame)
{
    const QPointer<SampleScreen> first = Open(PanelTypes::Home);
    const QPointer<SampleScreen> leagues = Open(PanelTypes::Leagues, "Leagues");
    Open(PanelTypes::LeagueDetail, "Detail");
    Open(PanelTypes::Missions, "Missions");
    // Moving on destroys Leagues but merely hides Home. The notes checked below therefore reach
    // newly made screens, while the last Back() must return the very same Home object.
    EXPECT_FALSE(leagues);
    EXPECT_FALSE(first->isVisible());

    EXPECT_EQ(Back()->note, "Detail");
    EXPECT_EQ(Back()->note, "Leagues");
    EXPECT_TRUE(Shows("Leagues"));
    EXPECT_EQ(Back(), first);
    // The way back must leave no screen or title header lying under Home.
    EXPECT_EQ(FindAll<SampleScreen>().size(), 1);
    EXPECT_EQ(FindAll<TitleHeaderView>().size(), 1);
}

TEST_F(BackStackTest, ADroppedNumberIsPassedOverOnTheWayBack)
{
    Open(PanelTypes::Home);
    Open(PanelTypes::Leagues, "Leagues");
    Open(PanelTypes::LeagueDetail, "Standings");
    Open(PanelTypes::Missions, "Settings");
    // The stack is Home, Leagues, LeagueDetail, Missions. LeagueDetail is taken out; Missions is
    // on top and stays, so the next step back leads from Missions straight to Leagues.
    StandalonePanelService::DropFromStack(PanelTypes::LeagueDetail);
    StandalonePanelService::DropFromStack(PanelTypes::Missions);
    EXPECT_TRUE(Shows("Settings")) << "the top entry stays";

    EXPECT_EQ(Back()->note, "Leagues");
    EXPECT_EQ(Back(), home);
}

TEST_F(BackStackTest, TournamentAndFixturesHaveTheirOwnWaysBack)
{
    Open(PanelTypes::Home);
    Open(PanelTypes::Fixtures);
    EXPECT_EQ(Back(), home);

    Open(PanelTypes::CreateTeam, "From home");
    Open(PanelTypes::Fixtures);
    // CreateTeam comes back without the note it was opened with: the way back from the fixtures
    // opens it anew.
    EXPECT_EQ(Back()->note, "");
    EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::CreateTeam);

    Open(PanelTypes::Tournament);
    // The tournament leads straight home and passes over CreateTeam, which lay below it.
    EXPECT_EQ(Back(), home);
}

TEST_F(BackStackTest, AScreenOpenedOverItsOwnKindTakesTheEarlierOneWithIt)
{
    Open(PanelTypes::Home);
    const QPointer<SampleScreen> earlier = Open(PanelTypes::Leagues, "A");
    Open(PanelTypes::Leagues, "B");
    // The earlier screen lives on under the new one of its kind. Going back then takes both away
    // and reaches Home, without stopping at "A".
    EXPECT_TRUE(earlier);
    EXPECT_EQ(Back(), home);
    EXPECT_FALSE(earlier);

    Open(PanelTypes::Leagues, "A")->Destroy();
    Open(PanelTypes::Leagues, "Fresh");
    // The first screen was destroyed directly instead of closed. These frames give whatever it
    // left pending the time to run, and none of it may touch the fresh screen.
    Frames(3);
    EXPECT_EQ(Current()->note, "Fresh");
    EXPECT_EQ(FindAll<SampleScreen>().size(), 1);
}

TEST_F(BackStackTest, TrimmingSparesHomeTheOwnProfileAndTheTop)
{
    Open(PanelTypes::Home);
    Open(PanelTypes::Profile, "Mine");
    Open(PanelTypes::Leagues);
    Open(PanelTypes::Missions);
    // Of Home, Profile, Leagues and Missions only Leagues is trimmed: Home and the own profile are
    // spared and Missions is on top. Back from Missions therefore reaches "Mine".
    Await(StandalonePanelService::ClearPanelStack(PanelTypes::Home));
    EXPECT_EQ(Back()->note, "Mine");

    const QPointer<SampleScreen> overlay = Open(PanelTypes::DailyLogin);
    Await(StandalonePanelService::ClearActivePanels());
    EXPECT_FALSE(overlay);
    // Clearing the active panels empties the stack as well, so there is no screen to return, not
    // even Home.
    EXPECT_EQ(Back(), nullptr);
}

TEST_F(BackStackTest, AnOverlayShieldsHomeAndHoldsItsQueueUntilItCloses)
{
    int taps = 0;
    bool ran = false;
    Open(PanelTypes::Home)->SampleButton()->Clicked.Subscribe(&owner, [&] { ++taps; });
    // The overlay's own button is switched off, so that the overlay itself has to keep the tap
    // from Home's button.
    Open(PanelTypes::DailyLogin)->SampleButton()->SetActive(false);
    const auto action = [&] {
        ran = true;
        return Completed();
    };
    ActionQueueService::Instance()->Enqueue({"Greet", &owner, action, TargetPanel::Home, {}}, Priority::Default);
    Tap(home->SampleButton());
    // The action is free to run in these 2 s, so `ran` staying false shows that the overlay holds
    // it back.
    Advance(2s);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(ran);

    EXPECT_EQ(Back(), home);
    // Closing the overlay is enough to start the waiting action; the test does not call the queue
    // itself.
    EXPECT_TRUE(ran);
    Tap(home->SampleButton());
    EXPECT_EQ(taps, 1);
}

TEST_F(BackStackTest, AQueuedPopupWaitsForAScreenWhoseFeatureDeclaredItsTarget)
{
    Providers::QueueTarget(PanelTypes::Leagues, TargetPanel::Leagues);
    QStringList ran;
    for (const TargetPanel target : {TargetPanel::Missions, TargetPanel::Leagues}) {
        // `target` is captured by value, since the action runs after the loop has moved on.
        const auto action = [&ran, target] {
            ran << EnumName(target);
            return Completed();
        };
        ActionQueueService::Instance()->Enqueue({"Popup", &owner, action, target, {}}, Priority::Default);
    }
    // Nothing declared a target for the missions screen.
    Open(PanelTypes::Missions);
    // The queue is asked outright, so an empty list means that the popup was held back, not that
    // nobody tried.
    ActionQueueService::Instance()->TryInvokeNextAction();
    Advance(1s);
    EXPECT_TRUE(ran.isEmpty());

    Open(PanelTypes::Leagues);
    ActionQueueService::Instance()->TryInvokeNextAction();
    Advance(1s);
    // The popup for Missions was queued first and still waits, yet it does not block the one
    // behind it.
    EXPECT_EQ(ran, QStringList{"Leagues"});
}

TEST_F(BackStackTest, TheSignInScreenDestroysOtherPanelsAndANewHomeClosesDialogs)
{
    Open(PanelTypes::Home);
    Open(PanelTypes::Leagues);
    const QPointer<Dialog> dialog = &Dialogs::ShowError("Stays");
    SampleScreen* signIn = Open(PanelTypes::Onset);
    Advance(1s);
    // ElementsAre also checks the order and that nothing else is active: Home and Leagues are
    // gone, while the dialog outlives the change of screen.
    EXPECT_THAT(BasePanel::ActivePanels(), testing::ElementsAre(signIn, signIn->TitleHeader()));
    EXPECT_TRUE(dialog);

    Open(PanelTypes::Home);
    Advance(1s);
    EXPECT_FALSE(dialog);
}

TEST_F(BackStackTest, AScreenBelowThatCannotComeBackGivesWayToHome)
{
    // The tournament asks the server each time it opens: the second time, the server refuses.
    int opens = 0;
    Providers::Custom(PanelTypes::Tournament, [&opens]() -> MyUI* {
        if (++opens > 1)
            throw Error("The server refused");
        return PanelService::CreatePanel<SampleScreen>();
    });
    Open(PanelTypes::Home);
    Open(PanelTypes::Tournament);
    Open(PanelTypes::Missions, "Over the tournament");

    // Going back asks the provider a second time and gets the error. The stack must swallow it and
    // go on to Home; the count of 2 shows that the tournament was really tried.
    EXPECT_EQ(Back(), home);
    EXPECT_TRUE(home->isVisible());
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(Back(), home) << "nothing is left to go back to";
}

TEST_F(BackStackTest, AScreenMayCloseFromItsOwnHandler)
{
    Open(PanelTypes::Home);
    SampleScreen* screen = Open(PanelTypes::Leagues);
    // The second DeActivate() must do no further harm, and the write after it needs a live object,
    // so the screen may be destroyed only once its handler has returned.
    screen->SampleButton()->Clicked.Subscribe(screen, [screen] {
        screen->DeActivate();
        screen->DeActivate();
        screen->note = "still here";
    });
    Tap(screen->SampleButton());
    Frames(3);
    EXPECT_EQ(Current(), home);
}

TEST_F(BackStackTest, AScreenMayCloseWhileItAwaitsTheServerAndAPicture)
{
    SignIn();
    Open(PanelTypes::Home);
    const QPointer<SampleScreen> screen = Open(PanelTypes::Leagues);
    // The server leaves one request unanswered, which keeps the screen's call pending while the
    // screen closes. The later fetch is answered again.
    server.Silence(Opcodes::GetStadiums, devserver::Times::Once);
    const Task<> stadiums = screen->AwaitStadiums();
    // The poster is a child of the screen and goes with it, so the picture's task loses its target
    // while it is under way.
    auto* poster = new Picture(screen);
    const Task<bool> picture = ShowRemotePicture(poster, server.WebAddress() + "/pictures/posters/trophy-gold.svg");
    screen->DeActivate();
    Frames(3);
    ASSERT_FALSE(screen);

    // This answer also ends the request that the screen left behind.
    Await(ServerFetchHelper::Fetch<Opcodes::GetStadiums>({.force = true}));
    // Both tasks have to end, and without success: one that stayed pending would keep its waiting
    // code alive after the screen.
    EXPECT_TRUE(stadiums.IsDone() && !stadiums.Succeeded());
    EXPECT_TRUE(picture.IsDone() && !picture.Succeeded());
    EXPECT_EQ(Current(), home);
}

TEST_F(BackStackTest, APanelIsReportedOpenedOnceAndClosedTwiceEvenIfItIsEmbedded)
{
    // The panel sits inside a plain item, so it is made and destroyed with its holder and never
    // passes through Open() or Back().
    Templates::Instance()->Add("Holder", "import QtQuick; import Kestrova.Ui\nItem { PanelKvkk1Template {} }");
    Destroy(Templates::Instance()->Create("Holder", BaseCanvas::Instance()));
    Step();
    std::vector<std::string> reports;
    // A report is reduced to its event and panel name, in the order of the journal, so a missing,
    // repeated or misplaced one fails the check.
    for (const auto& entry : Journal("app-analytics"))
        reports.push_back(entry["name"].get<std::string>() + " " + entry["parameters"]["Name"].get<std::string>());
    EXPECT_THAT(reports,
                testing::ElementsAre("PanelOpened PanelKvkk1", "PanelClosed PanelKvkk1", "PanelClosed PanelKvkk1"));
}

} // namespace kestrova
