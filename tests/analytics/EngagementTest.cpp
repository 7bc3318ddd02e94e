/*
 * Raises the engagement service's signals and makes the server or the service fail, then checks
 * how the manager reacts through its state, the journal, the log and the links opened. The first
 * fixture has the analytics services running from the start. The tests at the end begin without
 * them, so that they can watch the start itself fail or never happen.
 */
#include "AnalyticsRig.h"
#include "analytics/engagement/CleverTapManager.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/analytics/EngagementService.h"
#include "user/state/UserIdentity.h"

#include <QDir>

namespace kestrova {
namespace {

class EngagementTest : public AnalyticsRig
{
public:
    CleverTapManager& manager = *CleverTapManager::Instance();
    EngagementService& service = *EngagementService::Instance();
};

TEST_F(EngagementTest, AnOpenedPushChoosesAPanelOrOpensALink)
{
    struct Case
    {
        const char* message;
        PanelTypes panel;
        bool opened;
    };
    // The rows run in order on one manager, so a panel expected in one row may be left from an
    // earlier one. An array is no valid message and clears the opened flag, while an empty object
    // still counts as an opened push. A panel link that is not a number gives Default.
    const Case inTurn[] = {
        {"", PanelTypes::Default, false},
        {R"({"external_link":"https://ignored.test","panel_link":"46"})", PanelTypes::Home, true},
        {R"({"external_link":"https://news.test"})", PanelTypes::Home, true},
        {R"({"external_link":"file:///etc/passwd"})", PanelTypes::Home, true},
        {"[46]", PanelTypes::Home, false},
        {"{}", PanelTypes::Home, true},
        {R"({"panel_link":"abc"})", PanelTypes::Default, true},
    };
    for (const auto& [message, panel, opened] : inTurn) {
        service.PushOpened.Raise(message);
        EXPECT_EQ(manager.DeepLinkSelectedType(), panel) << message;
        EXPECT_EQ(manager.IsPushOpened(), opened) << message;
    }
    // Of the three external links only one is opened: the first loses to the panel link beside it,
    // and the file link is refused for its scheme.
    EXPECT_EQ(urlOpener->opened, QStringList{"https://news.test"});
}

TEST_F(EngagementTest, PushIsRegisteredOnceThePermissionIsThere)
{
    EXPECT_TRUE(Journal("engagement", "register-for-push").empty());
    service.PromptForPushPermission(true);
    // The answer to the prompt comes later, so the preference and the registration can be checked
    // only after this signal.
    Await(NextRaise(&owner, service.PushPermissionResponded));
    EXPECT_EQ(LocalPrefs::GetInt(PlayerPrefConstants::PUSH_NOTIFICATION), 1);
    EXPECT_EQ(Journal("engagement", "register-for-push").size(), 1u);

    lifecycle.SetPaused(true);
    lifecycle.SetPaused(false);
    // The journal keeps growing through the test, so an unchanged count means that resuming did
    // not register again.
    EXPECT_EQ(Journal("engagement", "register-for-push").size(), 1u);
    EXPECT_EQ(Journal("engagement", "reset-badge").size(), 2u);
}

TEST_F(EngagementTest, TheProfileUploadCompletesWhateverTheServerDoes)
{
    SignIn();
    server.Fail(Opcodes::GetAccountInfo, 0, devserver::Times::Once);
    Await(manager.SetUserDataToCleverTap());
    server.Silence(Opcodes::GetAccountInfo, devserver::Times::Once);
    // The server never answers this request, so the wait must outlast the manager's own timeout.
    // Completing within 11 seconds shows that the upload gives up by itself.
    Await(manager.SetUserDataToCleverTap(), 11s);
    EXPECT_EQ(Logged("Failed to set user data: "), 2);

    // Both faults applied once, so this third upload gets a real answer. It is the only one to log
    // in, which shows that the failed ones sent no partial profile.
    Await(manager.SetUserDataToCleverTap());
    ASSERT_EQ(Journal("engagement", "log-in").size(), 1u);
    Json profile = Journal("engagement", "log-in")[0]["profile"];
    EXPECT_EQ(TextOf(profile["Identity"]), UserIdentity::Instance()->UserId().ToString());
    EXPECT_EQ(TextOf(profile["Name"]), initialData.username);
}

TEST_F(EngagementTest, AnEventWithAFaultyPropertyIsNotRecorded)
{
    manager.RecordEvent("absent", ValueTable{{"key", {}}});
    // The limit is 512 characters: 513 drops the whole event, not just the property, while 512
    // passes.
    manager.RecordEvent("long", ValueTable{{"key", QString(513, 'x')}});
    manager.RecordEvent("fits", ValueTable{{"key", QString(512, 'x')}});
    ASSERT_EQ(Journal("engagement").size(), 1u);
    EXPECT_EQ(Journal("engagement")[0]["name"], "fits");
}

using EngagementStartTest = UserRig;

TEST_F(EngagementStartTest, AFailingStartIsTriedFourTimes)
{
    // A folder in the place of the journal file makes each attempt to write it fail.
    ASSERT_TRUE(QDir().mkdir(DataFolder::File("analytics.jsonl"))); // the desktop's service cannot write there
    AddAnalyticsServices(services);
    // Three attempts have failed by 11.9 seconds, and the fourth and last falls in the half second
    // after that.
    Advance(11.9s);
    EXPECT_EQ(Logged("Initialization failed"), 3);
    Advance(0.5s);
    EXPECT_EQ(Logged("Initialization failed"), 4);
    EXPECT_EQ(Logged("Max initialization retries reached"), 1);
    EXPECT_FALSE(CleverTapManager::Instance()->IsCleverTapInitialized());

    // Links from a push are still opened although initialization was given up.
    EngagementService::Instance()->PushOpened.Raise(R"({"external_link":"https://news.test"})");
    EXPECT_EQ(urlOpener->opened.size(), 1);
}

TEST_F(EngagementStartTest, WithoutAnAccountItNeverStarts)
{
    CleverTapManager manager({});
    Advance(3s);
    EXPECT_EQ(Logged("Account ID or Token is missing!"), 1);
    // Without an account the upload counts as done at once, so callers that wait for it are not
    // held up.
    EXPECT_TRUE(manager.SetUserDataToCleverTap().Succeeded());
    EXPECT_TRUE(Journal("engagement", "launch").empty());
}

} // namespace
} // namespace kestrova
