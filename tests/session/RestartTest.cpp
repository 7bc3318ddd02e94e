/*
 * Runs whole sessions through lost connections, server errors, the end of a week and restarts, and
 * checks that nothing of one session leaks into the next. Tests bend the server's behaviour first,
 * move the stepped clock until the client reacts, and then leave through the dialog's button or a
 * direct restart. Deadlines are set on the server, and the client is expected to learn of them by
 * itself. The fixture keeps the latest initial data, so that a test can change some fields and
 * push it back.
 */
#include "core/AppLifecycle.h"
#include "foundation/formatting/TimerExtensions.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/time/TimerCheck.h"
#include "net/ServerManager.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/base/Canvases.h"
#include "user/state/SessionWeek.h"

namespace kestrova {
namespace {

constexpr Opcodes Summaries = Opcodes::GetUserTeamSummaryWeeklyPointDetails;

class Session : public Journey
{
public:
    Session()
    {
        GameManager::InitialDataReceivedAction.Subscribe(&owner,
                                                         [this](const ReceiveDataInitial& data) { initial = data; });
    }

    void TapAndWaitForTheNextSession()
    {
        // The wait is set up before the tap, so that a restart raised during the tap is not
        // missed.
        const Task<> reset = NextRaise(&owner, GameManager::GameRestartAction);
        TapField("btnOk");
        Await(reset);
        WaitUntilSignedIn();
    }

    ReceiveDataInitial initial;
};

TEST_F(Session, AnUnansweredHealthCheckEndsInOneDialogThatReturnsUntilTheServerDoes)
{
    LaunchSignedIn();
    server.Silence(Opcodes::HealthCheck);
    // Clearing here leaves the first sign-in out of the counts, so the single Authentication
    // expected at the end belongs to the last restart.
    server.ClearRequests();
    Expect([this] { return server.Count(Opcodes::HealthCheck) == 1; }, "a health check", 16s);
    // The check is still within its patience after 9.5 s; some time in the 30 s that follow it is
    // given up, and one dialog must come of it, not one for each missed check.
    Advance(9500ms);
    EXPECT_FALSE(Find<DialogOkay>());
    Advance(30s);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_TRUE(TransitionPanelHandler::Instance()->IsActive());
    EXPECT_EQ(server.ConnectionCount(), 0);

    server.RestoreAll();
    server.RefuseConnections();
    // The guarded pointer turns null when the dialog is destroyed, which proves that the one found
    // afterwards is new and not the first left standing.
    const QPointer<DialogOkay> first = Find<DialogOkay>();
    TapField("btnOk");
    Advance(5s);
    EXPECT_FALSE(first);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);

    ASSERT_TRUE(server.AcceptConnections());
    TapAndWaitForTheNextSession();
    EXPECT_EQ(server.Count(Opcodes::Authentication), 1);
    EXPECT_FALSE(Find<DialogOkay>());
}

TEST_F(Session, TheInitialDataSetsTheHealthChecksPaceUnlessItsDurationsAreNotPositive)
{
    LaunchSignedIn();
    initial.healthCheckInterval = 2;
    // Taken as it is, a negative delay would make every check count as late at once; the missing
    // dialog below shows that it is ignored.
    initial.serverConnectionDelay = -1;
    server.Push<Opcodes::GetInitialData>(initial);
    // A check may still be due at the former pace, so that one is allowed to pass before the
    // counting starts.
    Advance(16s);
    server.ClearRequests();
    Advance(10s);
    // An interval of 2 s gives 10 / 2 = 5 checks, give or take one for where the window begins.
    EXPECT_NEAR(server.Count(Opcodes::HealthCheck), 5, 1);
    EXPECT_FALSE(Find<DialogOkay>());
}

TEST_F(Session, AServerErrorDropsTheConnectionWhichTheNextHealthCheckReports)
{
    LaunchSignedIn();
    server.PushError(Opcodes::ServerError, 1);
    Shot("loading", 1s);
    EXPECT_FALSE(ServerManager::Instance()->ConnectionState());
    EXPECT_TRUE(IsBusy());
    // The error itself brings no dialog; the lost connection is reported once a health check
    // fails, which the longer limit allows for.
    EXPECT_EQ(WaitFor<DialogOkay>(26s)->Type(), DialogOkayType::NoConnection);

    Restart();
    EXPECT_FALSE(Find<DialogOkay>());
}

TEST_F(Session, TheDeadlineShowsItsDialogOnceAndTheRestartLeavesNothingBehind)
{
    server.SetDeadline(loop.UtcNow().addSecs(20));
    LaunchSignedIn();
    const int week = SessionWeek::Instance()->GetCurrentWeek()->No;
    Dialogs::ShowWarning("Left open");
    // Stands for anything left on the tutorial canvas, which the restart has to destroy.
    const QPointer<QQuickItem> overlay = new QQuickItem(TutorialCanvas::Instance());
    bool queuedActionRan = false;
    // The paused queue keeps the action waiting until the restart, which must drop it rather than
    // run it later.
    ActionQueueService::Instance()->Pause();
    ActionQueueService::Instance()->Enqueue(
        {"Popup", &owner, [&] { return queuedActionRan = true, Completed(); }, TargetPanel::Home, {}}, 1);

    // The warning that was left open is one of the two, so the week's end adds exactly one.
    Expect([this] { return FindAll<DialogOkay>().size() == 2; }, "the week's end", 20s);
    // The client ends the week when its server time is one second short of the deadline.
    EXPECT_EQ(server.Deadline().toSecsSinceEpoch() - *TimerCheck::ServerTime(), 1);
    Shot("week-change", 3s);
    ASSERT_EQ(FindAll<DialogOkay>().size(), 2);

    QString steps;
    // The subscriptions are made in the reverse of the expected order, so the text below can come
    // from the order of the raises alone.
    for (auto [event, name] : {std::pair{&GameManager::GameRestartAction, "done"},
                               {&GameManager::ResettingGameServices, "services "},
                               {&GameManager::ResettingTutorials, "tutorials "},
                               {&GameManager::ResettingHome, "home "}})
        event->Subscribe(&owner, [&steps, name] { steps += name; });
    TapAndWaitForTheNextSession();
    Advance(2s);

    EXPECT_EQ(steps, "home tutorials services done");
    EXPECT_EQ(SessionWeek::Instance()->GetCurrentWeek()->No, week + 1);
    EXPECT_FALSE(Find<DialogOkay>());
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(queuedActionRan);
}

TEST_F(Session, AMovedDeadlineReachesTheClientAndItsPassingStartsTheNewWeek)
{
    LaunchSignedIn();
    const int week = SessionWeek::Instance()->GetCurrentWeek()->No;
    // The title shows one less than the week's number, so after the restart it shows the old
    // number itself.
    EXPECT_EQ(TextOf("txtWeek"), Language::GetValue("TXT_PANEL_HOME_HEADER_LEFT_CORNER_WEEK_TITLE", week - 1));

    // What the server's `deadline?seconds=40` does; its `end-week` is the same with 5 s.
    server.SetDeadline(loop.UtcNow().addSecs(40));
    const std::int64_t deadline = server.Deadline().toSecsSinceEpoch();
    // No restart happens in between: the running client must take over the new deadline.
    Expect([&] { return SessionWeek::Instance()->EndPeriodOfSetSquad()->ToUnixSeconds() == deadline; },
           "the moved deadline");
    Advance(30s);
    EXPECT_FALSE(Find<DialogOkay>());
    Expect([this] { return Find<DialogOkay>() != nullptr; }, "the week's end", 15s);
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::WeekChange);
    EXPECT_EQ(deadline - *TimerCheck::ServerTime(), 1);
    Shot("week-end", 2s);
    EXPECT_EQ(TextOf("timeText"), GetTimerFormat(0s)) << "the countdown behind the dialog runs out";
    // The dialog came one second early, and the 2 s of the shot with these 2 s carry the server
    // safely past its own deadline.
    Advance(2s);
    EXPECT_EQ(server.CurrentWeek(), week + 1) << "the server's week ends at the same deadline";

    TapAndWaitForTheNextSession();
    EXPECT_EQ(SessionWeek::Instance()->GetCurrentWeek()->No, week + 1);
    EXPECT_EQ(SessionWeek::Instance()->EndPeriodOfSetSquad()->ToUnixSeconds(), server.Deadline().toSecsSinceEpoch());
    EXPECT_GT(server.Deadline().toSecsSinceEpoch(), deadline);
    EXPECT_EQ(TextOf("txtWeek"), Language::GetValue("TXT_PANEL_HOME_HEADER_LEFT_CORNER_WEEK_TITLE", week));
    EXPECT_FALSE(Find<DialogOkay>());
}

TEST_F(Session, ADeadlineThatPassesBetweenTwoSessionsBringsNoDialog)
{
    server.SetDeadline(loop.UtcNow().addSecs(5));
    LaunchSignedIn();
    // Answers slow enough for the deadline to pass unseen, and quick enough not to count as a lost connection.
    server.SetDelay(Opcodes::GetInitialData, 8s);
    server.SetDelay(Opcodes::Authentication, 8s);
    Await(GameManager::RestartGame());
    // Two answers of 8 s each need 16 s, so the new session is up by the end and could have shown
    // a dialog.
    Advance(20s);
    EXPECT_FALSE(Find<DialogOkay>());
}

// Without the weeks, or without the week's squads once their start has given up, the session is of no use.
TEST_F(Session, RefusedWeeksOrSquadsOfferARestartAboveTheCurtain)
{
    // A single refusal of the weeks is enough, while the squads are refused every time, so that no
    // repeated request can succeed.
    for (const auto& [refused, times] : {std::pair(Opcodes::GetWeekList, devserver::Times::Once),
                                         std::pair(Opcodes::GetSquad, devserver::Times::Always)}) {
        SCOPED_TRACE(qPrintable(EnumName(refused)));
        server.Fail(refused, 30, times);
        LaunchReturning(server.DemoPlayer());
        WithText(Tr("LeagueServerError"));
        // Lifted before the tap, as the lasting refusal would otherwise meet the next session too.
        server.RestoreAll();
        TapAndWaitForTheNextSession();
        EXPECT_FALSE(Find<DialogOkay>());
        Quit();
    }
}

TEST_F(Session, AnotherTeamsSummariesAreNeverTakenForTheUsers)
{
    // The first session never gets its summaries; the request after the restart is answered again.
    server.Silence(Summaries, devserver::Times::Once);
    LaunchReturning(server.DemoPlayer());
    Expect([this] { return server.Count(Summaries) > 0; }, "the request");
    Restart();
    GameManager& game = *GameManager::Instance();
    ASSERT_TRUE(game.HasLastWeekSquad());

    // Default data carries no team of the user, so it must leave the squad as it is.
    server.Push<Summaries>(DataUserTeamSummaryWeeklyPointDetails{});
    Frames(5);
    EXPECT_TRUE(game.HasLastWeekSquad());

    // Empty data for the right week does clear the squad, which shows that the check above could
    // have failed.
    game.UpdateWeekData(*SessionWeek::Instance()->GetLastWeek()->Id, {});
    EXPECT_FALSE(game.HasLastWeekSquad());
}

TEST_F(Session, OnlyTheFirstInitialDataAfterASignUpIsARegistration)
{
    beforeStart = [] { GameManager::Instance()->MarkFirstRegistration(); };
    LaunchSignedIn();
    // The second session receives initial data as well, but it counts as a login, hence one line
    // of each kind.
    Restart();
    EXPECT_EQ(Logged("_register_FB"), 1);
    EXPECT_EQ(Logged("_login_FB"), 1);
}

TEST_F(Session, LanguageMemoryAndMaintenanceArePassedOn)
{
    LaunchSignedIn();
    Language::Instance()->SetLangTextsWithFile(AvailableLanguages::English);
    AppLifecycle::Instance()->LowMemory.Raise();
    Settle();
    EXPECT_EQ(server.Requests<Opcodes::ChangeLanguage>(), std::vector{AvailableLanguages::English});
    EXPECT_EQ(Logged("LowMemoryDetectedAndFixed_FB"), 1);

    size_t notices = 0;
    GameManager::MaintenanceAnnounced.Subscribe(&owner,
                                                [&](const std::vector<Maintenance>& list) { notices = list.size(); });
    // The sample carries two notices, and both must reach the subscriber.
    server.PushSample(Opcodes::MaintenanceV2);
    EXPECT_TRUE(RunUntil([&] { return notices == 2; }));
}

} // namespace
} // namespace kestrova
