/*
 * Checks the panel that verifies a mail address by a four-digit code. One test reaches it through
 * the profile and follows the result back to the account form; the other opens it directly and
 * lets the code run out. The code lasts 300 seconds, and the ring around the entry shows the share
 * that is left. Both tests move time forward themselves and take the codes from the test server.
 */
#include "SettingsJourney.h"
#include "devserver/World.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

namespace {

class VerificationTest : public SettingsJourney
{
public:
    // Requests a code before opening the panel. It waits for a count of exactly 1, so it can serve
    // only as the first request for a mail code in a test.
    void OpenForMail(std::function<void(bool)> verified)
    {
        ServerManager::Instance()->Send<Opcodes::SendEmailOtp>();
        Expect([this] { return server.Count(Opcodes::SendEmailOtp) == 1; }, "the code's request");
        Settle();
        PanelService::OpenPanel(PanelTypes::GsmVerifiedOtp,
                                PanelGsmVerifiedOtpProvider::Data{.type = OtpType::OtpMail,
                                                                  .mail = "oyuncu@example.com",
                                                                  .onMailVerified = std::move(verified)});
        WaitFor<PanelGSMVerifyOTP>();
        Settle();
    }

    // Deletes four digits first, so that what an earlier try left in the boxes does not mix with
    // the new code.
    void Send(const QString& code)
    {
        TapField("btnBoxes");
        for (int digit = 0; digit < 4; ++digit)
            PressKey(Qt::Key_Backspace);
        Type(code);
        TapField("btnSend");
    }
};

} // namespace

TEST_F(VerificationTest, TheAccountFormsAddressIsVerifiedByAFiveMinuteCode)
{
    const devserver::Player player = server.DemoPlayer();
    // Must precede the sign-in, so that the form finds the address unverified.
    server.State().accounts.WithId(player.id)->emailVerified = false;
    LaunchSignedIn(player);
    TapField("buttonProfile");
    WaitFor<PanelProfile>();
    Settle();
    TapField("btnGetAccountInfoPanel");
    PanelAccountInfo* form = WaitFor<PanelAccountInfo>();
    Settle();
    EXPECT_FALSE(form->MailMarkVerified());
    TapField("btnMailVerify");
    Tap(WaitFor<DialogYesNo>()->BtnYes());
    WaitFor<PanelGSMVerifyOTP>();
    Settle();
    EXPECT_EQ(PanelGSMVerifyOTP::Instance(), Find<PanelGSMVerifyOTP>());
    EXPECT_EQ(PanelGSMVerifyOTP::Instance()->Type(), OtpType::OtpMail);
    EXPECT_TRUE(Shows(server.Settings().demoEmail));
    Shot("verify-mail");

    Advance(150s);
    // 150 of 300 seconds are gone, which leaves half the ring. The tolerance of 0.02 allows for
    // about 6 seconds spent on the steps before.
    EXPECT_NEAR(Find<CodeEntry>()->Fill(), 0.5, 0.02);
    Send(server.LastCode() == "0000" ? "1111" : "0000");
    Answer("TXT_ACCOUNT_EMAIL_GSM_NOT_VERIFY");

    // The emptied boxes take the next try at once, without a tap on them.
    Settle();
    EXPECT_TRUE(Find<CodeEntry>()->findChild<InputField*>()->IsEditing());
    Type(server.LastCode());
    TapField("btnSend");
    WaitUntilGone<PanelGSMVerifyOTP>();
    EXPECT_TRUE(Reported("mail_verify"));
    // The closed panel must no longer be reachable through Instance(), while the form beneath it
    // has taken on the verified mark.
    EXPECT_FALSE(PanelGSMVerifyOTP::Instance());
    EXPECT_TRUE(form->MailMarkVerified());
    Shot("verify-mail-done");
}

TEST_F(VerificationTest, AnExpiredCodeEmptiesTheRingAndUnlocksANewOne)
{
    LaunchSignedIn(server.NewEmailPlayer("oyuncu@example.com", "Parola123!", false));
    OpenForMail({});
    // One second past the 300 that the code lasts.
    Advance(301s);
    Settle();
    EXPECT_EQ(Find<CodeEntry>()->Fill(), 0);
    EXPECT_TRUE(CanTap("btnSendAgain"));
    TapField("btnSendAgain");
    // The first request was made by OpenForMail, so the new code is the second.
    Expect([this] { return server.Count(Opcodes::SendEmailOtp) == 2; }, "a new code");
    Settle();
    EXPECT_FALSE(CanTap("btnSendAgain"));
    EXPECT_EQ(Find<CodeEntry>()->Fill(), 1);
}

} // namespace kestrova
