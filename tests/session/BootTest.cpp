/*
 * Runs the client's start, sign-in and session end against a scripted server, and judges them by
 * what can be observed: requests counted at the server, log lines, dialogs, stored preferences and
 * the state the session holds. A test first shapes the server or the preferences, then launches,
 * then asserts. That order matters, since an override, a silence or a refusal has to be in place
 * before the launch or restart that is to meet it. The version comparison is the exception and is
 * checked as a plain function.
 */
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/LocalPrefs.h"
#include "net/ServerManager.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/SignInRecords.h"
#include "session/GameManager.h"
#include "session/SceneService.h"
#include "session/boot/ServerStarter.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/loading/PanelLoading.h"
#include "user/UserManager.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

using testing::HasSubstr;

class Boot : public Journey
{
public:
    Boot()
    {
        // Subscribed before a test can launch, so a count of zero really means that the gate has
        // not opened.
        ServerStarter::VersionGateOpened.Subscribe(&owner, [this] { ++gateOpenings; });
    }

    void WaitForSignInScreen()
    {
        Expect([this] { return Logged("Opening panel Onset with data") > 0; }, "the sign-in screen");
    }

    int gateOpenings = 0;
};

TEST_F(Boot, AStoredTokenSignsInAndTheInitialDataIsFannedOut)
{
    const devserver::Player player = server.DemoPlayer();
    LaunchReturning(player);
    Shot("curtain", 300ms);
    WaitUntilSignedIn();

    // Asserted rather than expected, because the lines below index the first request.
    const auto requests = server.Requests<Opcodes::Authentication>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].token, player.token);
    EXPECT_EQ(requests[0].CountryCode, "TR");
    EXPECT_EQ(requests[0].Version, "2.0");
    EXPECT_EQ(requests[0].qualityTypes, QualityTypes::High);
    // The token is a credential and must not turn up in the log.
    EXPECT_EQ(Logged(player.token), 0);

    EXPECT_EQ(UserIdentity::Instance()->UserId(), player.id);
    EXPECT_TRUE(GameManager::Instance()->HasLastWeekSquad());
    EXPECT_EQ(server.Count(Opcodes::RemotePrefs), 1);
    EXPECT_EQ(Logged("not allowed to send yet"), 0);

    // The events may be spread over several posts, so the bodies are joined and the check depends
    // on neither their grouping nor their order.
    std::string collected;
    for (const auto& request : server.WebRequests("/push/hardal"))
        collected += request.body.toStdString();
    EXPECT_THAT(collected, AllOf(HasSubstr("AppOpen"), HasSubstr("_login"), HasSubstr("af_registration_method")));
}

TEST_F(Boot, AnInitialDataThatCannotBeReadActsOnNothingHoweverOftenItComes)
{
    LaunchSignedIn();
    // The sum of these requests is compared before and after the flood; a rise would mean that an
    // unreadable answer was still acted on.
    const auto asked = [this] {
        return server.Count(Opcodes::RemotePrefs) + server.Count(Opcodes::GetStadiumData) +
               server.Count(Opcodes::GetArmaData);
    };
    const int askedBefore = asked();
    // One payload is a single byte, the other a whole record short of its last byte, so decoding
    // has to fail on a stub as well as on nearly complete data.
    const QByteArray cut = Encode(ReceiveDataInitial{}).chopped(1);
    for (int i = 0; i < 200; ++i)
        for (const QByteArray& payload : {QByteArray("\xc1", 1), cut})
            server.Push(AnswerFrame{Opcodes::GetInitialData, false, payload});
    Settle();

    EXPECT_EQ(asked(), askedBefore);
    EXPECT_EQ(Logged("not allowed to send yet"), 0);
    // 200 rounds of two payloads make 400 bad frames, yet one log line is expected, so a repeating
    // failure cannot flood the log.
    EXPECT_EQ(Logged("An answer of GetInitialData did not decode"), 1);
    EXPECT_TRUE(ServerManager::Instance()->ConnectionState());
    EXPECT_TRUE(UserManager::Instance()->IsInitialized());
}

TEST_F(Boot, ThePlayerSignsInWithEveryWebServiceDown)
{
    server.FailWeb("/");
    LaunchSignedIn();
    // With the web services failing, the request goes out with this address instead of being held
    // back.
    EXPECT_EQ(server.Requests<Opcodes::Authentication>().at(0).IP, "0.0.0.0");
}

TEST_F(Boot, InitialDataWithoutACurrentWeekOpensHomeOnTheNewestWeek)
{
    ReceiveDataInitial data;
    // Keeps the answer of a real sign-in, so the override below differs from it only in the
    // missing current week.
    GameManager::InitialDataReceivedAction.SubscribeOnce(&owner, [&](const ReceiveDataInitial& sent) { data = sent; });
    LaunchSignedIn();
    data.CurrentWeek.reset();
    server.Override<Opcodes::GetInitialData>(data);
    const auto expectNewestWeek = [this] {
        const ReceiveDataWeek week = SessionWeek::Instance()->GetCurrentWeek().value();
        EXPECT_EQ(week.No, server.CurrentWeek());
        EXPECT_EQ(EnvironmentVariable::Instance()->CurrentWeeklyFixtures().value().WeekId, week.Id);
        EXPECT_FALSE(SessionWeek::Instance()->EndPeriodOfSetSquad());
    };

    Relaunch();
    WaitUntilSignedIn();
    expectNewestWeek();

    // The earlier session's list is still held, and must not decide.
    server.Silence(Opcodes::WeekEnded);
    // With WeekEnded silenced the client is not told of the change, so the restart itself has to
    // arrive at the new week.
    server.EndWeek();
    Restart();
    expectNewestWeek();
}

TEST_F(Boot, WithoutATokenTheSignInScreenOpensAndASignInStoresOne)
{
    LaunchReturning();
    WaitForSignInScreen();
    EXPECT_EQ(server.Count(Opcodes::Authentication), 0);

    // The successful sign-in stores its token; the failed one after it must leave that token
    // alone.
    server.Push<Opcodes::LoginAsGuest>("first");
    server.PushError(Opcodes::VerifyPhoneNumber, 1);
    Frames(5);
    EXPECT_EQ(LocalPrefs::GetString("Token"), "first");
}

TEST_F(Boot, ARefusedTokenLeadsToTheSignInScreenAndIsKept)
{
    LaunchReturning(devserver::Player{.id = {}, .token = "expired"});
    WaitForSignInScreen();
    // Leaves time for a second attempt, so the single log line shows that a refused token is not
    // tried again at once.
    Advance(1s);
    EXPECT_EQ(Logged("Authentication failed. Error code:"), 1);
    EXPECT_EQ(LocalPrefs::GetString("Token"), "expired");
    // Either state of the curtain will do, as long as it is not fully closed over the sign-in
    // screen.
    EXPECT_TRUE(!TransitionPanelHandler::Instance()->IsActive() || TransitionPanelHandler::Instance()->IsHalfOpen());
}

TEST_F(Boot, TheCustomTokenAndItsDeviceReplaceTheStoredOnes)
{
    const devserver::Player other = server.NewPlayer();
    // Both preferences have to be written before the client starts, or the sign-in would go out
    // without them.
    beforeStart = [&] {
        LocalPrefs::Set("CustomToken", other.token);
        LocalPrefs::Set("CustomDeviceID", "borrowed");
    };
    LaunchSignedIn();
    EXPECT_EQ(UserIdentity::Instance()->UserId(), other.id);
    EXPECT_EQ(server.Requests<Opcodes::Authentication>().at(0).udId, "borrowed");
}

TEST_F(Boot, AServerThatIsDownGetsOneDialogAtATimeUntilItIsBack)
{
    server.RefuseConnections();
    LaunchReturning(server.DemoPlayer());
    // The QPointer turns null when its dialog is destroyed. That separates a new dialog after the
    // tap from the old one still standing, which a count of one could not do.
    const QPointer<DialogOkay> first = WaitFor<DialogOkay>();
    Shot("no-connection", 15s);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_EQ(gateOpenings, 0);

    TapField("btnOk");
    Advance(3s);
    EXPECT_FALSE(first);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);

    ASSERT_TRUE(server.AcceptConnections());
    Tap(Tr("TXT_PANEL_NO_INTERNET_CONNECTION_BTN"));
    WaitUntilSignedIn();
    EXPECT_FALSE(Find<DialogOkay>());
    // However many connection attempts failed before, the sign-in is sent once.
    EXPECT_EQ(server.Count(Opcodes::Authentication), 1);
}

TEST_F(Boot, AnAddressThatCannotBeChosenGetsTheDialogToo)
{
    // Without an address there is nothing to connect to, yet the player gets the same dialog, and
    // a new one after dismissing it.
    options.settings.customServerUrl.clear();
    LaunchReturning();
    EXPECT_EQ(WaitFor<DialogOkay>()->Type(), DialogOkayType::NoConnection);
    TapField("btnOk");
    Advance(1s);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
}

TEST_F(Boot, ANewerStoreVersionShutsTheClientBehindTheUpdateDialog)
{
    // The client reports itself as 2.0, so 2.0.1 is newer while 1.0 is not; the dialog therefore
    // has to come from the Android value.
    server.Override<Opcodes::CheckVersion>(VersionControlData{.Android = "2.0.1", .Ios = "1.0"});
    LaunchReturning(server.DemoPlayer());
    EXPECT_EQ(WaitFor<DialogOkay>()->Type(), DialogOkayType::Versioncontrol);
    Shot("update");
    TapField("btnOk");
    EXPECT_EQ(urlOpener->opened, QStringList{options.settings.storeUrl});

    // A lost connection would normally bring up the no-connection dialog. Here the update dialog
    // must stay the only one, with the gate shut and no sign-in sent.
    server.DropConnections();
    Advance(30s);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_EQ(gateOpenings, 0);
    EXPECT_EQ(server.Count(Opcodes::Authentication), 0);
}

TEST_F(Boot, SilenceOpensTheGateAfterTenSeconds)
{
    server.Silence(Opcodes::CheckVersion);
    LaunchReturning(server.DemoPlayer());
    // The two steps bracket the limit: still shut at 9.5 seconds, open at 10.5.
    Advance(9500ms);
    EXPECT_EQ(gateOpenings, 0);
    Advance(1s);
    EXPECT_EQ(gateOpenings, 1);
    WaitUntilSignedIn();
}

TEST(Versions, AreComparedComponentByComponent)
{
    // True means newer, false equal or older, and empty not comparable. Components compare as
    // numbers, so 2.10 beats 2.9. When the shared ones are equal the longer version wins: 2.0.0 is
    // newer than 2.0, but not the other way round. A single component, five of them, letters or an
    // empty text give no verdict, even where the leading 3 looks newer.
    const std::tuple<const char*, const char*, std::optional<bool>> cases[]{
        {"2.0.1", "2.0", true}, {"2.0.0", "2.0", true}, {"2.10", "2.9", true}, {"2.0", "2.0.0", false},
        {"2.0", "2.0", false},  {"2.0b", "2.0", {}},    {"3", "2.0", {}},      {"3.0.0.0.0", "2.0", {}},
        {"", "2.0", {}},        {"3.0", "next", {}}};
    for (const auto& [store, own, isNewer] : cases)
        EXPECT_EQ(ServerStarter::IsNewer(store, own), isNewer) << store << " against " << own;
}

TEST_F(Boot, ALogOutQuits)
{
    LaunchSignedIn();
    server.PushError(Opcodes::LogOut, 1);
    EXPECT_TRUE(RunUntil([] { return AppLifecycle::Instance()->IsQuitting(); }));
    EXPECT_FALSE(ServerManager::Instance()->ConnectionState());
}

TEST_F(Boot, AnotherSceneEndsTheSessionButNotTheCurtain)
{
    LaunchSignedIn();
    // A scene that cannot be loaded must fail before the session is torn down, so the connection
    // survives.
    EXPECT_THROW(Await(SceneService::LoadSceneAsync("Nowhere")), Error);
    EXPECT_TRUE(ServerManager::Instance()->ConnectionState());

    int loads = 0;
    SceneService::Instance()->OnSceneLoaded.Subscribe(&owner, [&] { ++loads; });
    Templates::Instance()->Add("Elsewhere", "import QtQuick\nItem {}");
    // Two overlapping loads of one scene must both complete while the scene is loaded once.
    Await(WhenAll(SceneService::LoadSceneAsync("Elsewhere"), SceneService::LoadSceneAsync("Elsewhere")));
    // Gives a reconnect or a no-connection dialog time to appear, as neither may follow a session
    // ended on purpose.
    Advance(30s);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(server.ConnectionCount(), 0);
    EXPECT_FALSE(Find<DialogOkay>());
    EXPECT_FALSE(PanelLoading::Instance());
    EXPECT_TRUE(TransitionPanelHandler::Instance());
}

// The session asks for the account form's data and for the partner entries without waiting for either: a refusal
// of one, or a connection that is gone as they are asked for, is logged as a warning, and the session goes on.
TEST_F(Boot, WhatTheSessionFetchesUnawaitedFailsWithAWarning)
{
    bool cut = false;
    beforeStart = [&] {
        ServerManager::Instance()->RegisterHandler<Opcodes::GetInitialData>(&owner, [&] {
            // The exchange disarms the switch as it fires, so only the first initial data after
            // arming cuts the connection, and a later sign-in is left alone.
            if (std::exchange(cut, false))
                ServerManager::Instance()->Disconnect();
        });
    };
    for (const Opcodes refused : {Opcodes::GetAccountInfo, Opcodes::GetPartnerships}) {
        SCOPED_TRACE(qPrintable(EnumName(refused)));
        // Taken anew each round because the log count carries over from the earlier ones.
        const int warned = Logged("could not be fetched");
        server.Fail(refused, 23, devserver::Times::Always);
        LaunchSignedIn();
        Restart();
        Quit();
        // Lifts the refusal before the next round, so that one request is refused at a time.
        server.RestoreAll();
        EXPECT_GT(Logged("could not be fetched"), warned);
    }
    const int warned = Logged("could not be fetched");
    cut = true;
    LaunchReturning(server.DemoPlayer());
    Advance(5s);
    EXPECT_GT(Logged("could not be fetched"), warned);
    EXPECT_EQ(Logged("Unhandled error"), 0);
}

} // namespace
} // namespace kestrova
