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
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/navigation/PanelService.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {
namespace {

constexpr auto Address = "derya@example.test";
constexpr auto Password = "Frikik#7391";
constexpr auto LeaguePassword = "Tribun5820";
// The plate whose card the development server knows.
constexpr auto Plate = "34KMN123";
// What the player's account form holds.
constexpr auto FirstName = "Nevzat";
constexpr auto LastName = "Karaosmanoğlu";
constexpr auto Phone = "5327418529";
constexpr auto Street = "Bağdat Caddesi No 214";
const DateTime BirthDate = DateTime::FromUtc(1987, 11, 23);
// Where the player connects from: kept in the preferences, for the sign-ins to send, but never logged.
constexpr auto PublicAddress = "198.51.100.23";
constexpr auto City = "Kestelköy";

class Secrets : public Journey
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

    /// Each place, file or log, in which a secret stands as a text: bare, in JSON, or as a packed or stored string.
    /// Those `inTheLog` are looked for in the log only.
    QStringList Leaks(const QStringList& secrets, const QStringList& inTheLog) const
    {
        QStringList leaks;
        const auto check = [&](const QString& where, const QByteArray& content, const QStringList& secrets) {
            for (const QString& secret : secrets) {
                const QByteArray text = secret.toUtf8();
                // A short code is looked for only where it stands as a whole value, not amid other digits.
                const bool found = text.size() > 6 ? content.contains(text)
                                                   : content.contains('"' + text + '"') ||
                                                         content.contains(char(0xA0 | text.size()) + text) ||
                                                         content.contains('=' + text + '\n');
                if (found)
                    leaks << QStringLiteral("%1 in %2").arg(secret, where);
            }
        };
        for (QDirIterator file(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            QFile read(file.next());
            if (read.open(QIODevice::ReadOnly))
                check(file.filePath(), read.readAll(), secrets);
        }
        check("the log", log.join('\n').toUtf8(), secrets + inTheLog);
        return leaks;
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
                                                           .addressDetails = QString::fromUtf8(Street)});
    server.OverrideWeb(
        "/geo/json",
        QJsonDocument(QJsonObject{{"ip", PublicAddress}, {"country", "TR"}, {"city", QString::fromUtf8(City)}})
            .toJson());
    server.OverrideWeb("/ip", QJsonDocument(QJsonObject{{"ip", PublicAddress}}).toJson());
    devserver::Player demo = server.DemoPlayer();
    server.State().leagues.Create(QString::fromUtf8("Cuma Halısaha"), "Sadece davetliler", LeaguePassword, false,
                                  demo.id);
    LaunchReturning();
    WaitFor<PanelOnset>(30s);
    Settle();

    // Signs in by phone with a code, and out again.
    Reach<PanelGsmSignIn>("btnGsm");
    Fill("iFgsmNo", server.Settings().demoPhone);
    TapField("btnSubmit");
    WaitFor<PanelGsmotpNew>();
    Settle();
    TapField("btnBoxes");
    Type(Code());
    TapField("btnSend");
    WaitUntilSignedIn();
    const QString phoneToken = Token();
    ASSERT_FALSE(phoneToken.isEmpty());
    Reach<PanelProfile>("buttonProfile");
    TapField("btnProfile");
    Settle();
    TapField("btnSignOut");
    WaitFor<PanelOnset>(30s);
    Settle();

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

    // Opens the account form, which the server fills in.
    PanelService::OpenPanel(PanelTypes::AccountInfo);
    WaitFor<PanelAccountInfo>();
    Settle();
    ASSERT_EQ(TextOf("iFName"), FirstName);
    ASSERT_EQ(TextOf("iFAddress"), QString::fromUtf8(Street));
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
    // The next session's initial data carries the linked plate.
    Restart();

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
                                            QString::fromUtf8(Street)} +
                                codes;
    EXPECT_EQ(Leaks(secrets, {PublicAddress, QString::fromUtf8(City)}), QStringList());
    // The stored token still opens the next session.
    Relaunch();
    WaitUntilSignedIn();
    EXPECT_EQ(Token(), mailToken);
}

} // namespace
} // namespace kestrova
