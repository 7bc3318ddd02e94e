/*
 * Tests signing up and signing in by phone, from the number field through the code screen to Home,
 * with the refusals and countdowns in between. OpenSignIn reaches the number screen and Submit
 * sends a number; WaitForCodeScreen has to come before SendCode, which types into that screen's
 * boxes. The right code is read from the test server with LastCode, since it changes from one
 * message to the next. Many checks count the server's requests, because a code sent once too often
 * would not show on the screen.
 */
#include "OnboardingJourney.h"
#include "foundation/http/RegionHelper.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/web/WebStub.h"
#include "platform/BuildSettings.h"
#include "screens/onboarding/phone/PanelGsmSignIn.h"
#include "screens/onboarding/phone/PanelGsmSignUpOld.h"
#include "screens/onboarding/phone/PanelGsmotpNew.h"
#include "session/GameManager.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

namespace {

// The server already holds this number as verified: signing up with it is answered with
// AlreadyVerified, and signing in leads straight to the code screen.
constexpr auto DemoNumber = "5550000001";

class PhoneTest : public OnboardingJourney
{
public:
    void OpenSignIn()
    {
        LaunchToEntry();
        Open<PanelGsmSignIn>("btnGsm");
    }

    // Serves the sign-up and the sign-in screen alike, as both use the same names for the field
    // and the button. It does not wait for the answer.
    void Submit(const QString& number)
    {
        Fill("iFgsmNo", number);
        TapField("btnSubmit");
    }

    // The tap gives the boxes the keyboard, and four presses of Backspace empty them even when all
    // four digits are filled. Without that, digits from an earlier attempt would mix with the new
    // code.
    void SendCode(const QString& code)
    {
        TapField("btnBoxes");
        for (int digit = 0; digit < 4; ++digit)
            PressKey(Qt::Key_Backspace);
        Type(code);
        TapField("btnSend");
    }

    void WaitForCodeScreen()
    {
        WaitFor<PanelGsmotpNew>();
        Settle();
    }
};

} // namespace

TEST_F(PhoneTest, ANewcomerSignsUpAndIsKnownAtTheNextStart)
{
    Launch();
    GiveConsent();
    TapField("btnSignUp");
    Open<PanelGsmSignUpOld>("btnGsm");
    Fill("iFgsmNo", "5551234567");
    Shot("phone-sign-up");
    TapField("btnSubmit");
    WaitForCodeScreen();
    EXPECT_TRUE(Shows("+90 5551234567"));
    Type("12");
    Shot("phone-code", 20s);

    // Picks a code that is certain to be wrong: "0000", or "1111" if the real code happens to be
    // "0000". It replaces the "12" typed for the picture.
    SendCode(server.LastCode() == "0000" ? "1111" : "0000");
    Answer("CodeIsNotValid");
    // The boxes take the keyboard back from the dialog: the player mends the code without a tap on them.
    Settle();
    EXPECT_TRUE(Find<CodeEntry>()->findChild<InputField*>()->IsEditing());
    // SendCode would tap the boxes first and so hide a lost keyboard focus. Here the wrong code is
    // removed with bare key presses instead.
    for (int digit = 0; digit < 4; ++digit)
        PressKey(Qt::Key_Backspace);
    Type(server.LastCode());
    TapField("btnSend");
    WaitUntilSignedIn();
    EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::Home);
    EXPECT_FALSE(Find<PanelGsmotpNew>());
    EXPECT_TRUE(Reported("GSM"));

    using enum Opcodes;
    const std::vector expected{CheckIfPhoneNumberExists, RegisterWithSms, VerifyPhoneNumber, VerifyPhoneNumber};
    auto sent = server.RequestOpcodes();
    // Other requests, such as health checks, may come in between, so only the four steps of
    // signing up are kept and compared in order. VerifyPhoneNumber is expected twice, for the
    // wrong code and for the right one.
    std::erase_if(sent, [&](Opcodes opcode) { return std::ranges::count(expected, opcode) == 0; });
    EXPECT_EQ(sent, expected);
    const auto form = Last<RegisterWithSms>();
    // The choices made in the consent steps travel with the registration: the terms were accepted
    // and the KVKK consent was not given.
    EXPECT_TRUE(form.Tos);
    EXPECT_FALSE(form.Kvkk);
    EXPECT_EQ(form.RefCodeSignUp, std::nullopt);

    Relaunch();
    WaitUntilSignedIn();
    EXPECT_EQ(server.Count(Authentication), 1);
}

// Before anyone has signed in, connecting again brings the player back to the screen he left, with what he typed.
TEST_F(PhoneTest, AfterASilentServerTheSignUpComesBackWithTheNumberTyped)
{
    Launch();
    GiveConsent();
    TapField("btnSignUp");
    Open<PanelGsmSignUpOld>("btnGsm");
    Fill("iFgsmNo", "5551234567");
    // The server only stops answering, and silence is noticed by waiting, hence the long limit for
    // the dialog.
    server.Silence(Opcodes::HealthCheck);
    WaitFor<DialogOkay>(30s);
    // The server has to answer again before OK is tapped, because the tap starts the new
    // connection.
    server.RestoreAll();
    // The wait is set up before the tap. The restart might be raised while the tap is handled, and
    // a wait begun afterwards would miss it.
    const Task<> restart = NextRaise(&owner, GameManager::GameRestartAction);
    TapField("btnOk");
    Await(restart);
    Expect([] { return !TransitionPanelHandler::Instance()->IsActive(); }, "the curtain to open", 10s);
    EXPECT_EQ(StandalonePanelService::CurrentPanelType(), PanelTypes::GsmSignUp);
    EXPECT_EQ(TextOf("iFgsmNo"), "5551234567");
    TapField("btnSubmit");
    WaitForCodeScreen();
    EXPECT_TRUE(Shows("+90 5551234567"));
}

TEST_F(PhoneTest, OnlyAWholeNumberOfTheChosenCountryCanBeSent)
{
    OpenSignIn();
    Shot("phone-sign-in");
    // One number is a digit short, one has the full length but is not valid, and one is two digits
    // too long. The last can be sent because the field keeps only its first ten digits, so
    // "555123456789" becomes "5551234567".
    for (const auto& [number, valid] : {std::pair{"555123456", false}, {"0000000000", false}, {"555123456789", true}}) {
        Fill("iFgsmNo", number);
        EXPECT_EQ(CanTap("btnSubmit"), valid) << number;
    }
    EXPECT_EQ(TextOf("iFgsmNo"), "5551234567");
    // The leading 0 that the hint asks to leave out is dropped, and the last digit still fits.
    Fill("iFgsmNo", "05321234567");
    EXPECT_EQ(TextOf("iFgsmNo"), "5321234567");
    EXPECT_TRUE(CanTap("btnSubmit"));

    TapField("dropdownCountryForPhone");
    Shot("phone-countries");
    Tap(Tr("COUNTRY_DE") + " (+49)");
    Advance(1s);
    EXPECT_EQ(TextOf("txtCountryAreaCode"), "+49");
    EXPECT_EQ(TextOf("iFgsmNo"), "");
    EXPECT_FALSE(CanTap("btnSubmit"));
    Fill("iFgsmNo", "155123456789");
    // The limit follows the country: eleven digits fit here instead of ten, so "155123456789"
    // loses only its last digit.
    EXPECT_EQ(TextOf("iFgsmNo"), "15512345678");
    Fill("iFgsmNo", "0151234567");
    // The leading 0 is dropped for +90 but kept for +49, so the rule must stay tied to the
    // country.
    EXPECT_EQ(TextOf("iFgsmNo"), "0151234567");

    TapField("btnBack");
    WaitFor<PanelOnset>();
}

TEST_F(PhoneTest, AnUnknownNumberIsOfferedAnAccountAndAnUnverifiedOneItsCode)
{
    // Only the first attempt is refused. The number stays in the field, so the taps below send it
    // again without typing.
    server.Fail(Opcodes::LoginWithSms, int(LoginErrorCodes::TooMuchRequest), devserver::Times::Once);
    OpenSignIn();
    Submit("5551234567");
    Answer("TooMuchRequest");
    TapField("btnSubmit");
    Answer("TXT_DIALOG_NEW_ACCOUNT_PHONE_TEXT", "btnNo");
    TapField("btnSubmit");
    Answer("TXT_DIALOG_NEW_ACCOUNT_PHONE_TEXT", "btnYes");
    WaitForCodeScreen();

    // The account now exists but its code was never entered. Signing in again therefore offers no
    // new account and sends another code, which is the one ResendVerificationSms counted below.
    Open<PanelGsmSignIn>("btnBack");
    Submit("5551234567");
    WaitForCodeScreen();
    EXPECT_EQ(server.Count(Opcodes::ResendVerificationSms), 1);
    SendCode(server.LastCode());
    WaitUntilSignedIn();
}

// The code screen opens only once the server says that the first code went, so that its countdown is that code's.
TEST_F(PhoneTest, ARefusedFirstCodeForAnUnverifiedNumberOpensNoCodeScreen)
{
    OpenSignIn();
    Submit("5551234567");
    Answer("TXT_DIALOG_NEW_ACCOUNT_PHONE_TEXT", "btnYes");
    WaitForCodeScreen();
    Open<PanelGsmSignIn>("btnBack");

    // The empty optional stands for a request that fails with an error code, and the false one for
    // a request that is answered with a refusal. They take different paths and must end alike: a
    // dialog, no code screen and a usable button.
    for (const auto& [refusal, key] :
         {std::pair{std::optional<bool>(), "TooMuchRequest"}, {std::optional<bool>(false), "TXT_KIT_REFUSED"}}) {
        if (refusal)
            server.Override<Opcodes::ResendVerificationSms>(*refusal, devserver::Times::Once);
        else
            server.Fail(Opcodes::ResendVerificationSms, int(RegisterErrorCodes::TooMuchRequest),
                        devserver::Times::Once);
        Submit("5551234567");
        Answer(key);
        Settle();
        EXPECT_EQ(Find<PanelGsmotpNew>(), nullptr) << key;
        EXPECT_TRUE(CanTap("btnSubmit")) << key;
    }
    TapField("btnSubmit");
    WaitForCodeScreen();
    // Two refused requests from the loop and the accepted one from the tap after it.
    EXPECT_EQ(server.Count(Opcodes::ResendVerificationSms), 3);
    SendCode(server.LastCode());
    WaitUntilSignedIn();
}

TEST_F(PhoneTest, ATakenNumberLeadsFromSigningUpToSigningIn)
{
    LaunchToEntry();
    TapField("btnSignUp");
    Open<PanelGsmSignUpOld>("btnGsm");
    Submit(DemoNumber);
    Answer("AlreadyVerified");
    WaitFor<PanelGsmSignIn>();
    Settle();
    Submit(DemoNumber);
    WaitForCodeScreen();
    SendCode(server.LastCode());
    WaitUntilSignedIn();
    // The number was verified long before, so its code goes out as a login and not as the
    // VerifyPhoneNumber of a new account.
    EXPECT_EQ(server.Count(Opcodes::LoginWithSmsotp), 1);
}

TEST_F(PhoneTest, ACodeCanBeSentUntilTwoSecondsRemainAndAskedForFromThen)
{
    OpenSignIn();
    Submit(DemoNumber);
    WaitForCodeScreen();
    Type("123");
    EXPECT_FALSE(CanTap("btnSend"));
    // Three digits keep the button locked, and the Return key brings up the reason.
    PressKey(Qt::Key_Return);
    Answer("TXT_DIALOG_ERROR_OTP");
    TapField("btnBoxes");
    Type("1234");

    // The rows must follow the falling countdown, since a time that has passed is not shown again.
    // The texts are matched exactly: the running countdown has blanks around its colon, and the
    // finished one has none. At each of these times just one of the two buttons is open.
    for (const auto& [time, open] : {std::pair{"00 : 03", true}, {"00 : 02", false}, {"00:00", false}}) {
        Expect([&] { return TextOf("txtTimer") == time; }, time, 130s);
        EXPECT_EQ(CanTap("btnSend"), open) << time;
        EXPECT_EQ(CanTap("btnSendAgain"), !open) << time;
    }
    Shot("phone-code-expired");
    TapField("btnSendAgain");
    Settle();
    EXPECT_EQ(server.Count(Opcodes::LoginWithSms), 2);
    // The new code starts a window of its own, so asking again is locked once more.
    EXPECT_FALSE(CanTap("btnSendAgain"));
    SendCode(server.LastCode());
    WaitUntilSignedIn();
}

// Asking again first looks up the city when it is still unknown, before the loading state covers the screen.
TEST_F(PhoneTest, ASecondTapWhileTheCityIsLookedUpAsksForNoSecondCode)
{
    OpenSignIn();
    Submit(DemoNumber);
    WaitForCodeScreen();
    WebStub geo;
    // The stub keeps its answer back, which leaves the lookup pending while the second tap is
    // made. The address and the unknown city are set only now, so that the lookup counted below
    // belongs to asking again and not to the sign-in.
    geo.isHolding = true;
    BuildSettings::Instance()->geoIpUrl = geo.Url("/json");
    LocalPrefs::Set(PlayerPrefConstants::CITY_CACHE, RegionHelper::UNKNOWN_CITY);
    Expect([this] { return CanTap("btnSendAgain"); }, "asking again to open", 130s);

    TapField("btnSendAgain");
    Expect([&geo] { return geo.requests == 1; }, "the city's lookup");
    EXPECT_FALSE(CanTap("btnSendAgain"));
    // The button is locked by the pending lookup, so this tap must start neither another lookup
    // nor another request.
    TapField("btnSendAgain");
    // The stub never releases its answer, yet the new code has been asked for by the end of this
    // wait. The lookup can delay the request but not prevent it.
    Advance(6s);
    Settle();
    EXPECT_EQ(server.Count(Opcodes::LoginWithSms), 2) << "the sign-in's code and one new one";
    EXPECT_EQ(geo.requests, 1);
    EXPECT_FALSE(CanTap("btnSendAgain")) << "the new code's window";
}

TEST_F(PhoneTest, AWindowThatRunsOutInTheBackgroundUnlocksANewCode)
{
    OpenSignIn();
    Submit(DemoNumber);
    WaitForCodeScreen();
    AppLifecycle::Instance()->SetPaused(true);
    // Far more time passes than the window lasts, all of it while the app is paused. The countdown
    // must account for that time on its return, or the button would stay locked for the rest of a
    // window that is already over.
    Step(300s);
    AppLifecycle::Instance()->SetPaused(false);
    Expect([this] { return CanTap("btnSendAgain"); }, "the button to unlock");
}

} // namespace kestrova
