#include "SettingsJourney.h"
#include "net/ServerManager.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

namespace {

class VerificationTest : public SettingsJourney
{
public:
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

TEST_F(VerificationTest, AnEmailCodeCountsFiveMinutesAndVerifiesTheAddress)
{
    LaunchSignedIn(server.NewEmailPlayer("oyuncu@example.com", "Parola123!", false));
    bool verified = false;
    OpenForMail([&verified](bool value) { verified = value; });
    EXPECT_TRUE(Shows("oyuncu@example.com"));
    EXPECT_EQ(PanelGSMVerifyOTP::Instance(), Find<PanelGSMVerifyOTP>());
    Shot("verify-mail");

    Advance(150s);
    EXPECT_NEAR(Find<CodeEntry>()->Fill(), 0.5, 0.02);
    Send(server.LastCode() == "0000" ? "1111" : "0000");
    Answer("TXT_ACCOUNT_EMAIL_GSM_NOT_VERIFY");
    EXPECT_FALSE(verified);

    Send(server.LastCode());
    WaitUntilGone<PanelGSMVerifyOTP>();
    EXPECT_TRUE(verified);
    EXPECT_TRUE(Reported("mail_verify"));
    EXPECT_FALSE(PanelGSMVerifyOTP::Instance());
}

TEST_F(VerificationTest, AnExpiredCodeEmptiesTheRingAndUnlocksANewOne)
{
    LaunchSignedIn(server.NewEmailPlayer("oyuncu@example.com", "Parola123!", false));
    OpenForMail({});
    Advance(301s);
    Settle();
    EXPECT_EQ(Find<CodeEntry>()->Fill(), 0);
    EXPECT_TRUE(CanTap("btnSendAgain"));
    TapField("btnSendAgain");
    Expect([this] { return server.Count(Opcodes::SendEmailOtp) == 2; }, "a new code");
    EXPECT_FALSE(CanTap("btnSendAgain"));
}

} // namespace kestrova
