/*
 * Tests the entry screen, where a player chooses a guest account, a phone number or the game
 * services, and what becomes of it after refusals, lost connections and failed authentication.
 * Faults are set on the test server before the step that should meet them, either for one request
 * with Times::Once or until they are restored. After a failure the tests check that the buttons
 * work again, and several then sign in to show that nothing of the failed attempt stands in the
 * way.
 */
#include "OnboardingJourney.h"
#include "core/Async.h"
#include "platform/GameServicesSignIn.h"
#include "screens/home/PanelHome.h"
#include "session/GameManager.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

// Plays a player who cancels the game services' own sign-in. Waiting one frame before the answer
// makes the caller really suspend, as it would with a result that takes time.
class RefusingGameServices : public GameServicesSignIn
{
public:
    Task<SignInStatus> Authenticate() override
    {
        co_await NextFrame();
        co_return SignInStatus::Canceled;
    }
    QString PlayerId() const override { return {}; }
};

class EntryTest : public OnboardingJourney
{
public:
    // Types the number in two parts to find the point where the button opens: of the 16 digits in
    // "1000200030004000", the first 15 must leave it locked and the last one opens it. It returns
    // after the number is submitted, whatever the verdict, so the caller has to check that.
    void EnterReferral(const QString& number)
    {
        TapField("btnSignUp");
        TapField("btnRefNo");
        Fill("ifRefNo", number.chopped(1));
        EXPECT_FALSE(CanTap("btnRefNoOkay"));
        Type(number.right(1));
        Shot("entry-referral");
        TapField("btnRefNoOkay");
        Settle();
    }
};

} // namespace

TEST_F(EntryTest, AGuestGetsInAfterARefusalWithEveryWebServiceDown)
{
    // Being a guest must not depend on any web service. The city cannot be looked up either, which
    // is why the login request below carries "UNKNOWN".
    server.FailWeb("/");
    server.Fail(Opcodes::LoginAsGuest, 3, devserver::Times::Once);
    LaunchToEntry();
    Shot("entry-sign-in");
    TapField("btnGuest");
    Answer("TXT_KIT_REFUSED");
    // The closing of the dialog does not mean that the entry is ready. The next tap has to wait
    // until the button is enabled and the curtain is gone.
    Expect([this] { return CanTap("btnGuest") && !TransitionPanelHandler::Instance()->IsActive(); }, "the buttons");

    TapField("btnGuest");
    WaitUntilSignedIn();
    EXPECT_FALSE(Find<PanelOnset>());
    EXPECT_EQ(Last<Opcodes::LoginAsGuest>().City, "UNKNOWN");
    EXPECT_TRUE(Reported("GUEST"));
}

TEST_F(EntryTest, AConnectionLostBeforeSigningInComesBackToTheScreenItWasLostOn)
{
    LaunchToEntry();
    // The rounds build on each other, so their order counts: the first loses the connection on the
    // entry screen, and the second opens the phone screen from the entry that the first came back
    // to.
    for (const bool onPhoneScreen : {false, true}) {
        if (onPhoneScreen)
            TapField("btnGsm");
        Settle();
        server.DropConnections();
        WaitFor<DialogOkay>(30s);
        TapField("btnOk");
        Advance(3s);
        EXPECT_EQ(StandalonePanelService::CurrentPanelType(),
                  onPhoneScreen ? PanelTypes::GsmSignIn : PanelTypes::Onset);
        // After a loss the entry screen comes back with the curtain half open, which counts as
        // active too. The phone screen must come back with no curtain at all.
        EXPECT_EQ(TransitionPanelHandler::Instance()->IsActive(), !onPhoneScreen);
        EXPECT_EQ(TransitionPanelHandler::Instance()->IsHalfOpen(), !onPhoneScreen);
        Shot(onPhoneScreen ? "phone-after-loss" : "entry-after-loss");
    }
    TapField("btnBack");
    WaitFor<PanelOnset>();
    // Going back must not leave a second entry screen beside one from before the loss.
    EXPECT_EQ(FindAll<PanelOnset>().size(), 1);
    TapField("btnGuest");
    WaitUntilSignedIn();
    EXPECT_FALSE(Find<PanelOnset>());
}

TEST_F(EntryTest, ATokenRefusedAtARestartLetsAnotherUserIn)
{
    LaunchSignedIn();
    // Only the restart's authentication is refused, so the guest who signs in afterwards gets
    // through.
    server.Fail(Opcodes::Authentication, 1, devserver::Times::Once);
    Await(GameManager::RestartGame());
    WaitFor<PanelOnset>();
    Advance(1s);
    Shot("entry-after-refusal");
    TapField("btnGuest");
    WaitUntilSignedIn();
    Shot("home-after-refusal");
    EXPECT_FALSE(Find<PanelOnset>());
    // Nothing of the user who was signed in before the restart may pass to the new guest.
    EXPECT_FALSE(GameManager::Instance()->HasLastWeekSquad());
}

TEST_F(EntryTest, AGuestWhoseAuthenticationFailsStaysSignedOutOnTheEntryScreenUntilItIsBack)
{
    LaunchSignedIn();
    // Without Times::Once the fault lasts until Restore, so it meets the restart's authentication
    // and also the one after the guest's sign-in.
    server.Fail(Opcodes::Authentication, 101);
    Await(GameManager::RestartGame());
    WaitFor<PanelOnset>();
    Settle();

    // The sign-in's token comes, but the authentication that follows it fails, and the initial data still comes.
    TapField("btnGuest");
    // The restart has already logged this line once, so a count of 2 is reached only when the
    // guest's own authentication is refused.
    Expect([this] { return Logged("Authentication failed. Error code:") == 2; }, "the second refusal");
    // Gives the initial data time to arrive and do harm. It must be logged, and neither initialize
    // the user nor open Home.
    Advance(5s);
    EXPECT_FALSE(UserManager::Instance()->IsInitialized());
    EXPECT_EQ(FindAll<PanelOnset>().size(), 1);
    EXPECT_FALSE(Find<PanelHome>());
    EXPECT_EQ(Logged("The initial data came on a connection whose authentication failed"), 1);

    server.Restore(Opcodes::Authentication);
    Expect([this] { return CanTap("btnGuest") && !TransitionPanelHandler::Instance()->IsActive(); }, "the buttons");
    TapField("btnGuest");
    WaitUntilSignedIn();
    EXPECT_FALSE(Find<PanelOnset>());
}

TEST_F(EntryTest, AProductionServerHasNoGuests)
{
    // Options have to be set before the launch that uses them. The production address leads to the
    // test server's own port, so only the server type differs from the other tests.
    options.settings.serverType = ServerType::Production;
    options.settings.productionServerIps = {Format("127.0.0.1:{0}", server.Port())};
    LaunchToEntry();
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_ONSET_GUEST")));
}

TEST_F(EntryTest, GameServicesOfferAnAccountWhichCarriesTheVerifiedReferral)
{
    LaunchToEntry();
    TapField("btnSignUp");
    Shot("entry-sign-up");
    EnterReferral("1000200030004000");
    Shot("entry-referral-verified");
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_ONSET_GUEST")));

    TapField("btnGoogle");
    Answer("TXT_DIALOG_NEW_ACCOUNT_TITLE", "btnNo");
    // A referral that has been verified cannot be changed any more, not even after the offered
    // account was declined.
    EXPECT_FALSE(CanTap("btnRefNo"));
    TapField("btnGoogle");
    Answer("TXT_DIALOG_NEW_ACCOUNT_TITLE", "btnYes");
    WaitUntilSignedIn();

    const auto form = Last<Opcodes::RegisterWithGoogle>();
    EXPECT_EQ(form.RefCodeGoogle, "1000200030004000");
    EXPECT_EQ(form.osType, OsTypes::Ios);
    EXPECT_EQ(Last<Opcodes::LoginWithGoogle>().osType, OsTypes::Android);

    // The same player is known again once the token is no good.
    server.Fail(Opcodes::Authentication, 1, devserver::Times::Once);
    Relaunch();
    WaitFor<PanelOnset>();
    TapField("btnGoogle");
    WaitUntilSignedIn();
    // The count is still one: the sign-in after the relaunch found the account made before it and
    // registered no second one.
    EXPECT_EQ(server.Count(Opcodes::RegisterWithGoogle), 1);
}

// A refused sign-in or sign-up by the game services is said, and the entry is usable again.
TEST_F(EntryTest, RefusedGameServicesAreSaid)
{
    LaunchToEntry();
    server.Fail(Opcodes::LoginWithGoogle, 88, devserver::Times::Once);
    TapField("btnGoogle");
    Answer("TXT_KIT_REFUSED");
    Expect([this] { return CanTap("btnGoogle"); }, "the buttons");

    // The first refusal hit the sign-in itself. This one hits the registration, which is sent only
    // after the sign-in finds no account and the player accepts the offer.
    server.Fail(Opcodes::RegisterWithGoogle, 88, devserver::Times::Once);
    TapField("btnGoogle");
    Answer("TXT_DIALOG_NEW_ACCOUNT_TITLE", "btnYes");
    Answer("TXT_KIT_REFUSED");
    Expect([this] { return CanTap("btnGoogle"); }, "the buttons");
    EXPECT_TRUE(Find<PanelOnset>());
}

TEST_F(EntryTest, ARejectedReferralIsNotCarried)
{
    LaunchToEntry();
    EnterReferral("9999888877776666");
    Answer("TXT_REF_NO_NOT_VERIFY");
    EXPECT_EQ(TextOf("ifRefNo"), "");
    TapField("btnRefNoBack");
    TapField("btnGsm");
    // The referral is checked only after the entry screen has been left, so that a number handed
    // on by the change of screen would be noticed.
    WaitUntilGone<PanelOnset>();
    EXPECT_EQ(GameManager::Instance()->UserRefCodeRegister(), "");
}

TEST_F(EntryTest, ACancelledGameServicesSignInSendsNothing)
{
    // The fake must be registered before the launch, which sets up the platform services.
    addFakes = [](ServiceStack& platform) { platform.Add<RefusingGameServices>(); };
    LaunchToEntry();
    TapField("btnGoogle");
    // A cancelled sign-in gives the test no dialog or screen to wait for, so a second passes in
    // which a stray request would show itself.
    Advance(1s);
    EXPECT_TRUE(CanTap("btnGsm"));
    EXPECT_EQ(server.Count(Opcodes::LoginWithGoogle), 0);
}

} // namespace kestrova
