#include "analytics/stream/DebugAdapter.h"
#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/leagues/LeagueStore.h"
#include "engine/controls/InputField.h"
#include "foundation/storage/LocalPrefs.h"
#include "protocol/records/AccountRecords.h"
#include "screens/leagues/PanelLeagues.h"
#include "screens/leagues/join/InnerPanelPasswordJoinLeague.h"
#include "screens/leagues/join/PanelJoinLeague.h"
#include "screens/onboarding/email/PanelEmailSignIn.h"
#include "screens/onboarding/email/PanelForgotPassword.h"
#include "screens/onboarding/entry/PanelOnset.h"
#include "screens/onboarding/phone/PanelGsmSignIn.h"
#include "screens/onboarding/phone/PanelGsmotpNew.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/PanelPartnerCardOTP.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/settings/SettingsJourney.h"
#include "screens/settings/linking/PanelGSMLinkYourAccount.h"
#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/navigation/PanelService.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace kestrova {
namespace {

constexpr auto Address = "derya@example.test";
constexpr auto Password = "Frikik#7391";
constexpr auto LeaguePassword = "Tribun5820";
// A plate whose card the development server knows, as the player types it: the server and the next session's initial
// data write it in capitals.
constexpr auto Plate = "06abc42";
// What the player's account form holds.
constexpr auto FirstName = "Nevzat";
constexpr auto LastName = "Karaosmanoğlu";
constexpr auto Phone = "5327418529";
constexpr auto Street = "Bağdat Caddesi No 214";
const DateTime BirthDate = DateTime::FromUtc(1987, 11, 23);
// The form's choices that tell of the player: its city and district, gender, club and car.
const Guid CityId = devserver::IdOf(devserver::IdKind::City, 9);
const Guid DistrictId = devserver::IdOf(devserver::IdKind::City, 9'001);
const Guid ClubId = devserver::IdOf(devserver::IdKind::Club, 3);
const Guid CarBrandId = devserver::IdOf(devserver::IdKind::CarBrand, 2);
// Where the player connects from: sealed in the preferences, for the sign-ins to send, and never logged.
constexpr auto PublicAddress = "198.51.100.23";
// A short name, which the log masks only as a whole word.
constexpr auto City = "Düzce";
// The numbers of the phone's sign-up and of the guest's link.
constexpr auto NewNumber = "5324419076";
constexpr auto LinkedNumber = "5416602387";

class Secrets : public SettingsJourney
{
public:
    template <class T>
    T* Reach(const char* button)
    {
        TapField(button);
        T* screen = WaitFor<T>(30s);
        Settle();
        return screen;
    }

    /// Keeps the code that the server sends next.
    QString Code()
    {
        const QString code = server.LastCode();
        codes << code;
        return code;
    }

    QString Token() const { return LocalPrefs::GetString("Token"); }

    /// Types the code that the server sends next into the code screen's boxes, and sends it.
    void SendCode()
    {
        TapField("btnBoxes");
        Type(Code());
        TapField("btnSend");
    }

    void SignOut()
    {
        Reach<PanelProfile>("buttonProfile");
        TapField("btnProfile");
        Settle();
        TapField("btnSignOut");
        WaitFor<PanelOnset>(30s);
        Settle();
    }

    /// Verifies the account form's number or address with the code that comes for it.
    void VerifyOnTheForm(const char* button)
    {
        TapField(button);
        Tap(WaitFor<DialogYesNo>()->BtnYes());
        WaitFor<PanelGSMVerifyOTP>();
        Settle();
        SendCode();
        WaitUntilGone<PanelGSMVerifyOTP>();
        Settle();
        // A verified number is celebrated by a dialog.
        if (const QPointer<Dialog> done = Find<Dialog>()) {
            Tap(Field("btnOk", done));
            Expect([&] { return !done; }, "the dialog to close");
        }
    }

    /// Places the player by the geolocation service, lets the data stream show each record in the log as it leaves,
    /// and starts on the entry screen.
    void LaunchToEntry()
    {
        server.OverrideWeb(
            "/geo/json",
            QJsonDocument(QJsonObject{{"ip", PublicAddress}, {"country", "TR"}, {"city", QString::fromUtf8(City)}})
                .toJson());
        server.OverrideWeb("/ip", QJsonDocument(QJsonObject{{"ip", PublicAddress}}).toJson());
        options.settings.dataStream.logLevel = int(DebugAdapter::LogLevel::Info);
        LaunchReturning();
        WaitFor<PanelOnset>(30s);
        Settle();
    }

    /// Each place, file or log, in which a secret stands in any form: bare, in JSON, %-encoded, in another case, or a
    /// number with its digits grouped. A short code is looked for as a whole number, not amid other digits nor in a
    /// date or a time; in the files, where pictures would hold such digits by chance, as a packed or stored text.
    QStringList Leaks(const QStringList& secrets) const
    {
        QStringList leaks;
        const auto check = [&](const QString& where, const QByteArray& content, bool isLog) {
            const QString text = QString::fromUtf8(content);
            const QStringList views{text, PlainText(text), PlainText(text).remove(QRegularExpression(R"([-.()/])"))};
            for (const QString& secret : secrets) {
                const QString plain = PlainText(secret);
                const bool isCode = plain.size() < 8 && QRegularExpression(R"(^\d+$)").match(plain).hasMatch();
                bool found = false;
                if (!isCode) {
                    found = std::ranges::any_of(views, [&](const QString& view) { return view.contains(plain); });
                } else if (isLog) {
                    const QRegularExpression alone(
                        QStringLiteral(R"((?<![\p{L}\p{N}])(?<!\d[-:./])%1(?![\p{L}\p{N}])(?![-:./]\d))").arg(plain));
                    found = alone.match(text).hasMatch() || alone.match(PlainText(text)).hasMatch();
                } else {
                    const QByteArray code = plain.toUtf8();
                    found = content.contains('"' + code + '"') || content.contains(char(0xA0 | code.size()) + code) ||
                            content.contains('=' + code + '\n');
                }
                if (found)
                    leaks << QStringLiteral("%1 in %2").arg(secret, where);
            }
        };
        for (QDirIterator file(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            QFile read(file.next());
            if (read.open(QIODevice::ReadOnly))
                check(file.filePath(), read.readAll(), false);
        }
        check("the log", log.join('\n').toUtf8(), true);
        return leaks;
    }

    /// The lines of the log that show the account form with one of `ids` in it.
    QStringList FormsShowing(const QList<Guid>& ids) const
    {
        QStringList shown;
        for (const QString& line : log) {
            if (!line.contains("registrationType"))
                continue;
            if (std::ranges::any_of(ids,
                                    [&](const Guid& id) { return PlainText(line).contains(PlainText(id.ToString())); }))
                shown << line.left(300);
        }
        return shown;
    }

    QStringList codes;
};

TEST_F(Secrets, NoneIsLeftInTheDataFolderOrTheLogAfterARoundOfPlay)
{
    server.NewEmailPlayer(Address, Password, true);
    devserver::Account& account = *server.State().accounts.WithEmail(Address);
    account.phone = Phone;
    account.profile = Encode(ReceiveSendDataSetAccountInfo{.firstName = QString(FirstName),
                                                           .lastName = QString::fromUtf8(LastName),
                                                           .birthDate = BirthDate,
                                                           .genderId = 1,
                                                           .countryId = devserver::IdOf(devserver::IdKind::Country, 0),
                                                           .cityId = CityId,
                                                           .provinceId = DistrictId,
                                                           .addressDetails = QString::fromUtf8(Street),
                                                           .supportedTeamId = ClubId,
                                                           .hasACar = true,
                                                           .carBrandId = CarBrandId});
    devserver::Player demo = server.DemoPlayer();
    server.State().leagues.Create(QString::fromUtf8("Cuma Halısaha"), "Sadece davetliler", LeaguePassword, false,
                                  demo.id);
    // The data stream's records, which carry the address and the card's number, go to the log as well.
    LaunchToEntry();

    // Signs in by phone with a code, and out again.
    Reach<PanelGsmSignIn>("btnGsm");
    Fill("iFgsmNo", server.Settings().demoPhone);
    TapField("btnSubmit");
    WaitFor<PanelGsmotpNew>();
    Settle();
    SendCode();
    WaitUntilSignedIn();
    const QString phoneToken = Token();
    ASSERT_FALSE(phoneToken.isEmpty());
    SignOut();

    // Asks for a password reset, and signs in with an address and a password.
    Reach<PanelEmailSignIn>("btnEMail");
    Reach<PanelForgotPassword>("btnForgotPassword");
    Fill("iFeMail", Address);
    TapField("btnContinueToSendingMail");
    const QPointer<Dialog> reset = WaitFor<Dialog>();
    Tap(Field("btnOk", reset));
    Expect([&] { return !reset; }, "the dialog to close");
    ASSERT_EQ(server.Count(Opcodes::ForgotPassword), 1);
    Reach<PanelEmailSignIn>("btnBack");
    Fill("iFeMail", Address);
    Fill("iFPassword", Password);
    TapField("btnSignIn");
    WaitUntilSignedIn();
    const QString mailToken = Token();
    ASSERT_FALSE(mailToken.isEmpty());
    server.State().accounts.WithEmail(Address)->emailVerified = false;
    server.State().accounts.WithEmail(Address)->phoneVerified = false;

    // Opens the account form, which the server fills in, with the address and the number still to verify.
    PanelService::OpenPanel(PanelTypes::AccountInfo);
    WaitFor<PanelAccountInfo>();
    Settle();
    ASSERT_EQ(TextOf("iFName"), FirstName);
    ASSERT_EQ(TextOf("iFAddress"), QString::fromUtf8(Street));
    // Verifies the form's number and address with their codes.
    VerifyOnTheForm("btnPhoneNumberVerify");
    VerifyOnTheForm("btnMailVerify");
    ASSERT_EQ(server.Count(Opcodes::VerifyEmailOtp) + server.Count(Opcodes::VerifyGsmOtp), 2);
    PanelService::OpenPanel(PanelTypes::Home);
    Settle();

    // Joins a league that asks for its password.
    Tap(Tr("TXT_NAVBAR_LEAGUES"));
    WaitFor<PanelLeagues>();
    Settle();
    Reach<PanelJoinLeague>("btnJoinDefaultLeague");
    TapField("iFLeagueNameFilter");
    Type(QString::fromUtf8("Cuma Halısaha"));
    PressKey(Qt::Key_Return);
    Settle();
    Tap(Tr("TXT_PANEL_JOIN_LEAGUE_JOIN"));
    WaitFor<InnerPanelPasswordJoinLeague>();
    TapField("ifPassword");
    Type(LeaguePassword);
    TapField("btnJoin");
    Settle();
    ASSERT_FALSE(server.Requests<Opcodes::JoinLeague>().empty());
    EXPECT_EQ(server.Requests<Opcodes::JoinLeague>().back().LeaguePassword, QString(LeaguePassword));

    // Links a plate with the code that comes by text message.
    LocalPrefs::Set("partnerMobile", 1);
    const PanelTask partner = PanelService::OpenPanel(PanelTypes::ViRivo);
    WaitFor<PanelPartnerCard>();
    Settle();
    qobject_cast<InputField*>(Field("iFLicensePlate"))->SetText(Plate);
    TapField("btnPartnerCardIntegrationAdd");
    WaitFor<PanelPartnerCardOTP>();
    Settle();
    qobject_cast<InputField*>(Field("iFVerify"))->SetText(Code());
    Frames(2);
    TapField("btnSend");
    Settle();
    auto* earned = WaitFor<NewDialogViRivoEarnedBudgetasas>();
    earned->BtnOkClicked.Raise(earned);
    Settle();
    ASSERT_FALSE(server.Requests<Opcodes::RegisterViRivoNew>().empty());
    const QString cardNumber = server.State().accounts.WithEmail(Address)->fuelCardNumber;
    ASSERT_FALSE(cardNumber.isEmpty());
    // The next session's initial data carries the linked plate and card, which are then given up with a code.
    Restart();
    PanelService::OpenPanel(PanelTypes::ViRivo);
    WaitFor<PanelPartnerCard>();
    Settle();
    TapField("btnPartnerCardIntegrationCancel");
    Tap(WaitFor<DialogYesNo>()->BtnYes());
    WaitFor<PanelPartnerCardOTP>();
    Settle();
    qobject_cast<InputField*>(Field("iFVerify"))->SetText(Code());
    Frames(2);
    TapField("btnSend");
    Answer("TXT_DIALOG_PARTNER_CARD_CANCEL");
    ASSERT_EQ(server.Count(Opcodes::RemoveViRivo), 1);

    Quit();
    const QStringList secrets = QStringList{phoneToken,
                                            mailToken,
                                            Password,
                                            LeaguePassword,
                                            Plate,
                                            Address,
                                            FirstName,
                                            QString::fromUtf8(LastName),
                                            Phone,
                                            server.Settings().demoPhone,
                                            "1987-11-23",
                                            cardNumber,
                                            QString::fromUtf8(Street),
                                            DistrictId.ToString(),
                                            PublicAddress,
                                            QString::fromUtf8(City)} +
                                codes;
    EXPECT_EQ(Leaks(secrets), QStringList());
    // The lists of choices name every city, club and brand; the form shows none of the player's.
    EXPECT_EQ(FormsShowing({CityId, DistrictId, ClubId, CarBrandId}), QStringList());
    EXPECT_TRUE(std::ranges::any_of(log, [](const QString& line) {
        return line.contains(R"("genderId":"***")") && line.contains(R"("cityId":"***")");
    }));
    // The stored token still opens the next session.
    Relaunch();
    WaitUntilSignedIn();
    EXPECT_EQ(Token(), mailToken);
}

TEST_F(Secrets, NoneIsLeftBySigningUpByPhoneOrLinkingAGuestToANumber)
{
    LaunchToEntry();

    // Signs a new number up, leaves before its code, and signs in with it still unverified: a new code comes for it.
    Reach<PanelGsmSignIn>("btnGsm");
    Fill("iFgsmNo", NewNumber);
    TapField("btnSubmit");
    Answer("TXT_DIALOG_NEW_ACCOUNT_PHONE_TEXT", "btnYes");
    WaitFor<PanelGsmotpNew>();
    Settle();
    codes << server.LastCode();
    Reach<PanelGsmSignIn>("btnBack");
    Fill("iFgsmNo", NewNumber);
    TapField("btnSubmit");
    WaitFor<PanelGsmotpNew>();
    Settle();
    SendCode();
    WaitUntilSignedIn();
    ASSERT_EQ(server.Count(Opcodes::ResendVerificationSms), 1);
    const QString phoneToken = Token();
    ASSERT_FALSE(phoneToken.isEmpty());
    SignOut();

    // Goes on as a guest, and links the account to a number with the second of two codes.
    TapField("btnGuest");
    WaitUntilSignedIn();
    const QString guestToken = Token();
    ASSERT_FALSE(guestToken.isEmpty());
    OpenFromMenu("btnSettings", PanelTypes::Settings);
    Reach<PanelGSMLinkYourAccount>("btnGSMLinkYourAccount");
    Fill("iFgsmNo", LinkedNumber);
    TapField("btnLinkYourAccount");
    WaitFor<PanelGSMLinkYourAccountOTP>();
    Settle();
    codes << server.LastCode();
    Expect([this] { return CanTap("btnSendAgain"); }, "asking again to open", 130s);
    TapField("btnSendAgain");
    Settle();
    ASSERT_EQ(server.Count(Opcodes::LinkGuestAccountToSmsResendVerificationSms), 1);
    SendCode();
    Answer("TXT_OTP_ACOOUNT_SETTINGS_VERIFY");
    ASSERT_EQ(server.Count(Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber), 1);

    Quit();
    EXPECT_EQ(
        Leaks(QStringList{phoneToken, guestToken, NewNumber, LinkedNumber, PublicAddress, QString::fromUtf8(City)} +
              codes),
        QStringList());
}

} // namespace
} // namespace kestrova
