/*
 * Drives signing in by e-mail: the mistakes caught before anything is sent, the server's refusals,
 * the confirmation of an address and the password reset. SetUp leaves each test on the e-mail
 * sign-in screen, and a test that needs an account creates it on the test server before signing
 * in. The dialogs are checked together with the requests the server received, which shows whether
 * a mistake was stopped on the client.
 */
#include "OnboardingJourney.h"
#include "screens/onboarding/email/PanelEmailConfirmation.h"
#include "screens/onboarding/email/PanelEmailSignIn.h"
#include "screens/onboarding/email/PanelForgotPassword.h"

namespace kestrova {

namespace {

constexpr auto Address = "ayse@kestrova.test";
constexpr auto Password = "Penalti9!";

class EmailTest : public OnboardingJourney
{
public:
    void SetUp() override
    {
        LaunchToEntry();
        Open<PanelEmailSignIn>("btnEMail");
    }

    // Types and taps only, without waiting for an outcome. The caller has to follow it with the
    // dialog, the screen or the sign-in that it expects.
    void SignIn(const QString& address, const QString& password)
    {
        Fill("iFeMail", address);
        Fill("iFPassword", password);
        Shot("email-sign-in");
        TapField("btnSignIn");
    }
};

} // namespace

TEST_F(EmailTest, EachMistakeGetsItsDialogAndThePlayerCanGoOn)
{
    server.NewEmailPlayer(Address, Password, true);
    EXPECT_FALSE(CanTap("btnSignIn"));
    Fill("iFeMail", "ayse");
    // The button is locked while the input breaks a rule, so the Return key is what brings up the
    // dialog that explains the mistake.
    PressKey(Qt::Key_Return);
    Answer("TXT_DIALOG_CORRECT_EMAIL_FORMAT");
    Fill("iFPassword", "short");
    PressKey(Qt::Key_Return);
    Answer("TXT_DIALOG_EMAIL_ERROR_FORMAT");
    // Both mistakes were caught on the client, so no request has gone out yet.
    EXPECT_EQ(server.Count(Opcodes::LoginWithEmailPassword), 0);

    SignIn(Address, "Another1!");
    Answer("NoUserWithGivenCredentials");
    EXPECT_TRUE(CanTap("btnSignIn"));
    SignIn(Address, Password);
    WaitUntilSignedIn();
    // The password has just been sent in a successful sign-in and must not have been written to
    // the log on the way.
    EXPECT_EQ(Logged(Password), 0);
    // An address that was confirmed beforehand signs in without this event. The test of the
    // unconfirmed address is the counterpart and ends with the event reported.
    EXPECT_FALSE(Reported("EMAIL"));
}

TEST_F(EmailTest, AWaitingSignInButtonSaysWhichRuleWhatWasTypedBreaks)
{
    // What each hint shows, nothing while it is hidden.
    const auto hints = [screen = Find<PanelEmailSignIn>()] {
        const auto shown = [screen](const char* field) {
            const auto* hint = screen->property(field).value<Label*>();
            return hint->isVisible() ? hint->Text() : QString();
        };
        return std::pair{shown("txtMailHint"), shown("txtPasswordHint")};
    };
    Fill("iFeMail", "ayse");
    EXPECT_EQ(hints(), std::pair(QString(), QString())) << "an address is not judged while it is typed";
    PressKey(Qt::Key_Return);
    Answer("TXT_DIALOG_CORRECT_EMAIL_FORMAT");
    EXPECT_EQ(hints().first, Tr("TXT_DIALOG_CORRECT_EMAIL_FORMAT"));

    Fill("iFeMail", Address);
    Fill("iFPassword", "yanlis1!");
    // The password lacks only a capital letter: the "A" typed below is enough to open the button
    // and hide the hint.
    EXPECT_FALSE(CanTap("btnSignIn"));
    EXPECT_EQ(hints(), std::pair(QString(), Tr("TXT_DIALOG_EMAIL_ERROR_FORMAT")));
    Shot("email-sign-in-hint");
    Type("A");
    EXPECT_TRUE(CanTap("btnSignIn"));
    EXPECT_EQ(hints(), std::pair(QString(), QString()));
}

TEST_F(EmailTest, AnUnconfirmedAddressWaitsForItsLink)
{
    server.NewEmailPlayer(Address, Password, false);
    // The blanks around the address must be dropped before it is used; the resend request checked
    // below carries the bare address.
    SignIn(Format(" {0} ", Address), Password);
    WaitFor<PanelEmailConfirmation>();
    Answer("TXT_PANEL_EMAIL_RECONFIRMATION_DESCRIPTION");
    Shot("email-confirmation");
    TapField("btnContinueToHomePanel");
    Answer("EmailIsNotVerified");

    // At nine seconds left the button must still be locked. The ten seconds that follow take the
    // countdown past zero, which unlocks it.
    Expect([this] { return TextOf("txtTimer") == "00:09"; }, "the countdown", 60s);
    EXPECT_FALSE(CanTap("btnSendAgainConfirmationMail"));
    Advance(10s);
    Shot("email-confirmation-ready");
    TapField("btnSendAgainConfirmationMail");
    Answer("TXT_PANEL_EMAIL_RECONFIRMATION_DESCRIPTION");
    EXPECT_FALSE(CanTap("btnSendAgainConfirmationMail"));
    // The button was tapped once, so the other request went out by itself before that, when the
    // sign-in met an unconfirmed address.
    EXPECT_EQ(server.Count(Opcodes::ResendVerificationEmail), 2);
    EXPECT_EQ(Last<Opcodes::ResendVerificationEmail>().email, Address);

    server.ConfirmEmail(Address);
    TapField("btnContinueToHomePanel");
    WaitUntilSignedIn();
    EXPECT_TRUE(Reported("EMAIL"));
}

TEST_F(EmailTest, EveryAnswerToAPasswordResetIsShown)
{
    Open<PanelForgotPassword>("btnForgotPassword");
    Shot("email-forgot");
    for (const auto& [typed, key] : {std::pair{"", "TXT_DIALOG_PANEL_EMAIL_CONNOT_BE_EMPTY"},
                                     {"ayse", "TXT_DIALOG_PANEL_EMAIL_IS_NOT_VALID"},
                                     {" ayse@kestrova.test ", "TXT_DIALOG_PANEL_PASSWORD_RESET_EMAIL"}}) {
        Fill("iFeMail", typed);
        TapField("btnContinueToSendingMail");
        Answer(key);
    }
    // The last address was typed with a blank on each side, and the request must carry it without
    // them.
    EXPECT_EQ(Last<Opcodes::ForgotPassword>(), Address);
    Open<PanelEmailSignIn>("btnBack");
}

} // namespace kestrova
