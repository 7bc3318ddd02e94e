/*
 * Drives the notification permission, the push token and incoming messages against fakes that the
 * fixture adds to the service stack. A visit to the settings is how a test sees that the player
 * was asked, and the analytics journal shows whether a grant was reported. Some tests call the
 * helpers on an assembled client, others launch a whole session and answer its dialogs. The
 * once-a-day rules follow the stepped clock, so a test moves to another day by stepping it.
 */
#include "foundation/storage/LocalPrefs.h"
#include "platform/NotificationPermission.h"
#include "session/notifications/FirebaseInitializer.h"
#include "session/notifications/NotificationHelper.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {
namespace {

/// A permission that only the test grants.
struct HeldPermission : NotificationPermission
{
    bool IsGranted() const override { return granted; }
    void OpenSettings() override { ++visits; }

    bool granted = false;
    int visits = 0;
};

// Messaging whose dependencies cannot be had. Its tasks are already completed, with an empty id
// and token, so a caller that waits for them goes on at once.
struct BrokenMessaging : PushMessaging
{
    Task<DependencyStatus> CheckAndFixDependencies() override { return Completed(DependencyStatus::Unavailable); }
    void SetReporting(Reporting) override {}
    Task<QString> FetchInstallationId() override { return Completed(QString()); }
    Task<QString> FetchToken() override { return Completed(QString()); }
};

class Notifications : public Journey
{
public:
    Notifications()
    {
        // The pointer refers to the fake inside the stack and is set when this hook runs. A test
        // that assigns its own addFakes leaves it null.
        addFakes = [this](ServiceStack& platform) { permission = &platform.Add<HeldPermission>(); };
    }

    static auto Reported(const std::string& event)
    {
        return std::ranges::count_if(Journal("app-analytics"), [&](const auto& e) { return e["name"] == event; });
    }

    /// Signs in on a day without a scheduled prompt, `span` ahead of the week's only match, which the server may say
    /// ended.
    void LaunchAheadOfMatch(std::chrono::minutes span, bool ended = false)
    {
        // The kick-off is counted from the stepped clock, so a span of -10 min gives a match that
        // began ten minutes ago.
        const DateTime kickOff = DateTime::FromQDateTime(clock.UtcNow()) + span;
        server.Override<Opcodes::GetWeeklyFixtures>(
            std::vector<ReceiveDataWeeklyFixtures>{{.matchDate = kickOff, .isEnded = ended}});
        // The schedule asks four times, and index 4 stands past those prompts, so a question after
        // the launch can come from the match alone.
        beforeStart = [] { LocalPrefs::Set(NotificationHelper::CURRENT_INITIAL_PROMPT_INDEX, 4); };
        LaunchSignedIn();
        Advance(2s);
    }

    HeldPermission* permission = nullptr;
};

TEST_F(Notifications, TheScheduleAsksFourTimesAndNoDayIsAskedTwice)
{
    Assemble();
    std::vector<int> asked;
    for (int day = 0; day < 45; ++day) {
        const int before = permission->visits;
        Await(NotificationHelper::TryPromptInitialPermission({}));
        if (permission->visits > before) {
            asked.push_back(day);
            EXPECT_FALSE(NotificationHelper::CanShowPromptPermission());
        }
        // A visit caused by this second call would not enter the list, as the count is read anew
        // on the next day. It would show in the total below, which allows four scheduled visits
        // and one more.
        Await(NotificationHelper::TryPromptInitialPermission({}));
        Step(24h);
    }
    EXPECT_THAT(asked, testing::ElementsAre(0, 3, 10, 25));

    Await(NotificationHelper::TryPromptPermission("allowed"));
    // Both calls fall on the same day, so they add one visit together: 4 + 1 = 5.
    Await(NotificationHelper::TryPromptPermission("allowed"));
    EXPECT_EQ(permission->visits, 5);
    EXPECT_EQ(Reported("allowed"), 0);
}

TEST_F(Notifications, AnOlderPhoneIsLedToItsSettingsAndOnlyAGrantIsReported)
{
    LaunchSignedIn();
    static_cast<FakeDevice*>(Device::Instance())->facts.operatingSystem = "Android OS 8.1.0 / API-27";

    // The task is kept rather than awaited here, because it ends after the dialog is answered, and
    // the tap comes later in this same test.
    const Task<> declined = NotificationHelper::ForcePromptPermission("allowed");
    Shot("notifications-settings");
    TapField("btnClosed");
    Await(declined);
    WaitUntilGone<DialogOkay>();

    const Task<> accepted = NotificationHelper::ForcePromptPermission("allowed");
    TapField("btnOk");
    // Pausing and resuming stand for the trip to the settings. The grant is given while the
    // application is paused, and the task must stay pending until the resume, when the permission
    // can be read again.
    AppLifecycle::Instance()->SetPaused(true);
    permission->granted = true;
    EXPECT_FALSE(accepted.IsDone());
    AppLifecycle::Instance()->SetPaused(false);
    Await(accepted);
    Frames(2);
    // A single report for both rounds shows that the declined one added none.
    EXPECT_EQ(Reported("allowed"), 1);
}

TEST_F(Notifications, AnOlderPhonesPromptAtTheStartCanBeAnsweredOverTheCurtain)
{
    // The system version is set before the start, because the prompt in question comes up during
    // the start itself.
    beforeStart = [] {
        static_cast<FakeDevice*>(Device::Instance())->facts.operatingSystem = "Android OS 12 / API-31";
    };
    LaunchReturning(server.DemoPlayer());
    WaitFor<DialogOkay>();
    Shot("notifications-at-start");
    TapField("btnClosed");
    WaitUntilSignedIn();
}

TEST_F(Notifications, AMatchWithinTwoHoursBringsTheQuestionOnceADay)
{
    LaunchAheadOfMatch(90min);
    EXPECT_EQ(WaitFor<DialogOkay>()->Type(), DialogOkayType::NotificationPermission);
    Shot("notifications-question");
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();
    EXPECT_EQ(permission->visits, 1);

    // Little stepped time has passed, so the new session begins on the same day with the same
    // match ahead, and the question must not return.
    Restart();
    Advance(2s);
    EXPECT_FALSE(Find<DialogOkay>());
}

// A match that the server says ended is past, whatever its kick-off time says.
TEST_F(Notifications, ALaterMatchOrOneUnderWayBringsNoQuestion)
{
    const struct
    {
        std::chrono::minutes span;
        bool ended;
    } cases[] = {{150min, false}, {-10min, false}, {90min, true}};
    // The limit is 120 min: 150 lies beyond it and -10 has already begun. The last case would ask
    // at 90 min if it were not marked as ended.
    for (const auto& [span, ended] : cases) {
        LaunchAheadOfMatch(span, ended);
        EXPECT_FALSE(Find<DialogOkay>()) << span.count() << " min, ended " << ended;
        Quit();
    }
}

TEST_F(Notifications, TheStartGivesATokenAndLetsTheSessionEventLeave)
{
    LaunchSignedIn();
    const QString token = LocalPrefs::GetString(PlayerPrefConstants::FCM_PREF);
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(Journal("attribution", "uninstall-token").size(), 1u);
    const auto isSession = [](const auto& call) {
        return call.dump().find("firebase_installation_uuid") != std::string::npos;
    };
    // The event may leave alone or in a batch, so both kinds of call are searched for the
    // installation id.
    Expect(
        [&] {
            return std::ranges::any_of(Journal("data-stream", "put-records"), isSession) ||
                   std::ranges::any_of(Journal("data-stream", "put-record"), isSession);
        },
        "the session event");

    // An empty token must not replace the stored one, and the stored one must not appear in the
    // log.
    PushMessaging::Instance()->TokenReceived.Raise({});
    EXPECT_EQ(LocalPrefs::GetString(PlayerPrefConstants::FCM_PREF), token);
    EXPECT_EQ(Logged(token), 0);
}

TEST_F(Notifications, WithoutMessagingTheGameStillRestartsAndKeepsItsToken)
{
    // This replaces the fixture's hook, so there is no HeldPermission here and the permission
    // pointer must not be used.
    addFakes = [](ServiceStack& platform) { platform.Add<BrokenMessaging>(); };
    beforeStart = [] { LocalPrefs::Set(PlayerPrefConstants::FCM_PREF, "earlier"); };
    LaunchSignedIn();
    Restart();
    Await(FirebaseInitializer::Instance()->GetToken());
    EXPECT_FALSE(FirebaseInitializer::Instance()->IsReady());
    EXPECT_EQ(LocalPrefs::GetString(PlayerPrefConstants::FCM_PREF), "earlier");
}

TEST_F(Notifications, AMessageChoosesAPanelOrElseOpensItsAddress)
{
    Assemble();
    const auto receive = [](const QMap<QString, QString>& data) {
        PushMessaging::Instance()->MessageReceived.Raise(PushMessage{data});
        return FirebaseInitializer::Instance()->DeepLinkSelectedType();
    };
    // With both keys present the panel wins and the address stays unopened, which is why the list
    // at the end holds one address.
    EXPECT_EQ(receive({{"panel_link", "46"}, {"external_link", "https://a.test"}}), PanelTypes::Home);
    // Without a panel the earlier choice stays in place, hence Home again.
    EXPECT_EQ(receive({{"external_link", "https://b.test"}}), PanelTypes::Home);
    // A panel that is not given as a number falls back to Default.
    EXPECT_EQ(receive({{"panel_link", "home"}}), PanelTypes::Default);
    EXPECT_EQ(urlOpener->opened, QStringList{"https://b.test"});
}

} // namespace
} // namespace kestrova
