/*
 * Checks the way from launch to a home screen that takes input, and what happens when the game
 * starts again. The evidence is mostly in two counters: `starts` rises when Home raises
 * QueueingTutorials, `popups` when a queued popup is shown. Delays, silence and failures are set
 * on the server before the launch or restart they are meant for. Popups wait for Home, so a test
 * can hold them back by standing on another screen.
 */
#include "HomeRig.h"
#include "analytics/engagement/CleverTapManager.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/views/UIManager.h"
#include "game/squad/SquadService.h"
#include "platform/AppLinks.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/platform/Journal.h"
#include "user/state/UserProfile.h"

namespace kestrova {

class GameStartTest : public HomeRig
{
public:
    // Subscribing in the constructor comes before any launch, so the first start is counted as
    // well.
    GameStartTest()
    {
        PanelHome::QueueingTutorials.Subscribe(&owner, [this] { ++starts; });
    }

    // Gives a total over the whole journal, not the number since the last call: after one restart
    // it is 2. The wait leaves time for events to be sent, and both calls are searched because an
    // event may go out alone or in a batch.
    int SplashEnds()
    {
        Advance(3s);
        QString sent;
        for (const char* call : {"put-record", "put-records"})
            for (const auto& entry : Journal("data-stream", call))
                sent += QString::fromStdString(entry.dump());
        return int(sent.count("splash_end"));
    }

    void QueuePopup()
    {
        const auto show = [this] {
            ++popups;
            // The popup counts as finished at once, so it does not hold up what is queued behind
            // it.
            return Completed();
        };
        ActionQueueService::Instance()->Enqueue({"Popup", &owner, show, TargetPanel::Home}, Priority::Default);
    }

    int starts = 0;
    int popups = 0;
};

class GameStartDelayTest : public GameStartTest, public testing::WithParamInterface<int>
{};

TEST_P(GameStartDelayTest, OpensTheCurtainOnceTheFirstSquadIsStored)
{
    server.SetDelay(std::chrono::milliseconds(GetParam()));
    LaunchSignedIn();

    EXPECT_TRUE(Find<PanelHome>() && Find<Navbar>());
    EXPECT_TRUE(UIManager::IsGraphicRaycasterEnabled());
    Await(SquadService::Instance()->FetchSquad(0));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(SplashEnds(), 1);
    EXPECT_EQ(server.Count(Opcodes::SetUserSystemInfo), 1);
}

// Runs once with immediate answers and once with 300 ms for each, as the start must not depend on
// how fast they come.
INSTANTIATE_TEST_SUITE_P(ServerDelay, GameStartDelayTest, testing::Values(0, 300));

TEST_F(GameStartTest, KeepsTheCurtainClosedWithoutASquad)
{
    server.Silence(Opcodes::GetSquad);
    LaunchReturning(server.DemoPlayer());
    // Home exists while the curtain is still closed, so finding the panel does not yet mean that
    // the game has started.
    WaitFor<PanelHome>(30s);
    Advance(3s);

    EXPECT_TRUE(TransitionPanelHandler::Instance()->IsActive());
    EXPECT_FALSE(UIManager::IsGraphicRaycasterEnabled());
}

TEST_F(GameStartTest, WaitsASecondAtMostForTheOffersBeforeTheFirstPopup)
{
    server.Silence(Opcodes::GetBundles);
    PanelHome::QueueingTutorials.Subscribe(&owner, [this] { QueuePopup(); });
    LaunchReturning(server.DemoPlayer());
    Expect([this] { return starts == 1 && UIManager::IsGraphicRaycasterEnabled(); }, "the game start", 30s);

    // The offers do not come at all. The popup still waits 900 ms after the start and has been
    // shown by 1200 ms, which puts the limit between the two.
    Advance(900ms);
    EXPECT_EQ(popups, 0);
    Advance(300ms);
    EXPECT_EQ(popups, 1);
}

TEST_F(GameStartTest, ARestartKeepsHomeAndStartsTheGameAgain)
{
    LaunchSignedIn();
    const QPointer<PanelHome> home = Find<PanelHome>();
    StandIn(PanelTypes::Missions, {NavbarButtonType::Missions});
    Tap(Tr("TXT_NAVBAR_MISSIONS"));
    WaitForScreen(PanelTypes::Missions);
    QueuePopup();

    Restart();

    // The pointer turns null when its panel is destroyed, so this also shows that the restart did
    // not build a new Home.
    EXPECT_EQ(Find<PanelHome>(), home);
    EXPECT_EQ(FindAll<Navbar>().size(), 1);
    EXPECT_EQ(Navbar::Instance()->ActiveNavbarButtonType(), NavbarButtonType::Home);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(popups, 0) << "the old session's popup began behind the curtain";
    EXPECT_EQ(SplashEnds(), 2);
    EXPECT_EQ(server.Count(Opcodes::SetUserSystemInfo), 1);

    // What was queued while the player was away shows on the return.
    Tap(Tr("TXT_NAVBAR_MISSIONS"));
    WaitForScreen(PanelTypes::Missions);
    QueuePopup();
    GoBackToHome();
    EXPECT_EQ(popups, 1);
}

TEST_F(GameStartTest, SigningInAgainMakesANewHomeAndANewBar)
{
    LaunchSignedIn();
    const QPointer<PanelHome> first = Find<PanelHome>();
    // The refused sign-in is what sends the restart to the onset screen instead of back to Home.
    server.Fail(Opcodes::Authentication, 1, devserver::Times::Once);
    GameManager::RestartGame();
    WaitForScreen(PanelTypes::Onset);
    Frames(2);
    // Both the old Home and its bar must be gone before the next player signs in, or the counts
    // and names below could come from them.
    EXPECT_FALSE(first || Navbar::Instance());

    server.SignIn(server.NewPlayer().id);
    WaitUntilSignedIn();

    EXPECT_EQ(FindAll<Navbar>().size(), 1);
    EXPECT_EQ(TextOf("txtUsername"), UserProfile::Instance()->AccountDetails().Username());
    EXPECT_FALSE(Shows("Boğaz Fırtınası"));
    EXPECT_EQ(starts, 2);
}

TEST_F(GameStartTest, APushChosenPanelOpensOnceAndAheadOfALinkAndOfPopups)
{
    beforeStart = [] {
        StandIn(PanelTypes::Missions);
        StandIn(PanelTypes::Leagues);
        // The push asks for Missions and the link for Leagues, and both are waiting before the
        // game starts.
        CleverTapManager::Instance()->SetDeepLinkSelectedType(PanelTypes::Missions);
        AppLinks::Instance()->LinkReceived.Raise("kestrova://panel_open/15");
    };
    // Subscribed once, so that the restart below does not queue a second popup.
    PanelHome::QueueingTutorials.SubscribeOnce(&owner, [this] { QueuePopup(); });
    LaunchSignedIn();
    WaitForScreen(PanelTypes::Missions);
    EXPECT_EQ(popups, 0);
    GoBackToHome();
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(opened.contains(PanelTypes::Leagues));

    // The link has waited for its turn and opens at the next start, while the push's choice is
    // used up.
    Restart();
    WaitForScreen(PanelTypes::Leagues);
    EXPECT_EQ(opened.count(PanelTypes::Missions), 1);
}

TEST_F(GameStartTest, ALinkRestartsTheGameAndOneThatLeadsNowhereBlocksNothing)
{
    LaunchSignedIn();
    // Subscribed after the launch, so the only popup is the one queued by the start that the link
    // causes.
    PanelHome::QueueingTutorials.Subscribe(&owner, [this] { QueuePopup(); });
    // Without a provider the link's panel cannot open. The failure is logged, and the queue has to
    // go on to the popup.
    PanelService::ProviderOf(PanelTypes::CardGame) = {};

    AppLinks::Instance()->LinkReceived.Raise("kestrova://panel_open/33");

    Expect([this] { return popups == 1; }, "the popup behind the link", 30s);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(Logged("Failed to open panel CardGame"), 1);
}

} // namespace kestrova
