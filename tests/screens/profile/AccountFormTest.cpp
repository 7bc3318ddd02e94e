/*
 * Opens the account form from the player's own profile, edits it as a player would, and checks the
 * fields, the dialogs and the save request the server receives. Tests that need an unusual account
 * change the server's stored state before signing in, so the client loads it that way from the
 * start. Most then clear the recorded requests just before saving, which makes each count refer to
 * that save alone.
 */
#include "ProfileJourney.h"
#include "devserver/World.h"
#include "protocol/ErrorCodes.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/profile/account/PanelCalendar.h"
#include "screens/profile/header/NavbarTopUserTeamDetail.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogYesNo.h"

namespace kestrova {
namespace {

class AccountForm : public ProfileJourney
{
public:
    // The returned pointer is good only while the form stays open.
    PanelAccountInfo* OpenForm()
    {
        OpenOwnProfileTab();
        TapField("btnGetAccountInfoPanel");
        auto* form = WaitFor<PanelAccountInfo>();
        Settle();
        return form;
    }

    // Takes the name of an InputField; the cast is used unchecked. The old text is cleared first,
    // or the typing would add to it, and Return ends the edit, which is when the form reacts to
    // the new value. An empty text therefore means emptying the field and leaving it.
    void SetField(const char* field, const QString& text)
    {
        TapField(field);
        qobject_cast<InputField*>(Field(field))->SetText(QString());
        Type(text);
        PressKey(Qt::Key_Return);
        Settle();
    }

    void CloseDialog()
    {
        // Closes the dialog directly instead of tapping its button.
        WaitFor<DialogOkay>()->DeActivate();
        Settle();
    }
};

TEST_F(AccountForm, ShowsTheStoredAccountAndRefusesAnEmptyAddress)
{
    LaunchSignedIn();
    PanelAccountInfo* form = OpenForm();
    Shot("profile-account-form");
    // The profile beneath the form's opaque ground is not drawn while the form shows.
    const QPointer<QQuickItem> header = Find<NavbarTopUserTeamDetail>();
    // The guarded pointer turns null if the header is destroyed, so the same check after closing
    // the form proves the header was hidden and not built anew.
    ASSERT_TRUE(header);
    EXPECT_FALSE(IsDrawn(header));
    EXPECT_TRUE(IsDrawn(Field("btnAccountUpdate")));
    EXPECT_EQ(TextOf("iFeMail"), server.Settings().demoEmail);
    EXPECT_FALSE(Field("iFeMail")->property("interactable").toBool()) << "a verified address of an e-mail account";
    EXPECT_TRUE(form->MailMarkVerified());

    // A verified address is locked, so the test unlocks the field to reach the handling of an
    // empty one.
    qobject_cast<InputField*>(Field("iFeMail"))->SetInteractable(true);
    SetField("iFeMail", "");
    // Leaving the field empty brings the stored address back.
    EXPECT_EQ(TextOf("iFeMail"), server.Settings().demoEmail);
    // Emptied without a notification, the field does not get its stored address back, and the save
    // really meets an empty address.
    qobject_cast<InputField*>(Field("iFeMail"))->SetTextWithoutNotify(QString());
    server.ClearRequests();
    TapField("btnAccountUpdate");
    Settle();
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_EMAIL_ADDRESS_FOR_UPDATE")));
    EXPECT_EQ(server.Count(Opcodes::SetAccountInfo), 0);

    form->DeActivate();
    Settle();
    ASSERT_TRUE(header);
    EXPECT_TRUE(IsDrawn(header));
}

TEST_F(AccountForm, SavesTheChosenBirthDateWithOneSuccessDialogAndReadsTheAccountAgain)
{
    LaunchSignedIn();
    OpenForm();
    SetField("iFName", "Deniz");
    TapField("btnCalendar");
    auto* calendar = WaitFor<PanelCalendar>();
    Settle();
    Shot("profile-calendar");
    // This month ends today, and there is no month after it.
    const QDate today = PanelCalendar::Today();
    // Counts the cells that are not blank; the grid also holds blank ones.
    const auto days = [this] { return std::ranges::count(FindAll<ViewDay>(), false, &ViewDay::Blank); };
    // On the 14th, for example, only 14 days are offered, as a birth date cannot lie ahead.
    EXPECT_EQ(days(), today.day());
    TapField("btnNextMonth");
    TapField("btnNextYear");
    // Neither button moved the calendar, which still stands on the first of this month.
    EXPECT_EQ(calendar->CurrentDate(), QDate(today.year(), today.month(), 1));
    TapField("btnPreviousYear");
    // A year back the whole month is past, so every day of it is there.
    EXPECT_EQ(days(), calendar->CurrentDate().daysInMonth());
    const QDate shown = calendar->CurrentDate();
    // Third cell from the end of the grid; the month check below makes sure the tap stayed within
    // the month shown.
    Tap(FindAll<ViewDay>().at(FindAll<ViewDay>().size() - 3));
    const QDate chosen = calendar->CurrentDate();
    EXPECT_EQ(chosen.month(), shown.month());
    TapField("btnOk");
    Settle();
    EXPECT_FALSE(Find<PanelCalendar>());
    EXPECT_EQ(TextOf("iFDateOfBirth"), chosen.toString("dd.MM.yyyy"));

    server.ClearRequests();
    TapField("btnAccountUpdate");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::SetAccountInfo>().size(), 1);
    const auto sent = server.Requests<Opcodes::SetAccountInfo>().back();
    // Expected as a UTC date built from year, month and day, so the local time zone has no say in
    // it.
    EXPECT_EQ(sent.birthDate, DateTime::FromUtc(chosen.year(), chosen.month(), chosen.day()));
    EXPECT_EQ(Text(sent.firstName), "Deniz");
    EXPECT_EQ(sent.VerifiedEmail, true);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1);
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_INFORMATION_UPDATED_SUCCESSFULLY")));
    // The one read since the clearing is the form fetching the account again after its save.
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 1);
}

// A refused save says why in words, a code without a text of its own as any refusal, and its OK closes the dialog
// over the form as it was typed.
TEST_F(AccountForm, ARefusedSaveIsSaidAndItsOkClosesTheDialog)
{
    LaunchSignedIn();
    OpenForm();
    SetField("iFName", "Deniz");
    // The casts to int give all four pairs one type, which a braced list in a range-for needs.
    // Codes 5 and 200 stand for those without a text of their own.
    for (const auto& [code, key] : {std::pair(int(SetAccountInfoErrorCodes::EmailIsNotValid), "EmailIsNotValid"),
                                    std::pair(int(SetAccountInfoErrorCodes::PasswordIsNotValid), "PasswordIsNotValid"),
                                    std::pair(5, "TXT_KIT_REFUSED"), std::pair(200, "TXT_KIT_REFUSED")}) {
        // Fails a single save, so every round sets its own code.
        server.Fail(Opcodes::SetAccountInfo, code, devserver::Times::Once);
        TapField("btnAccountUpdate");
        Settle();
        auto* dialog = WaitFor<DialogOkay>();
        EXPECT_EQ(dialog->Type(), DialogOkayType::WrongPassword);
        EXPECT_EQ(dialog->Description(), Tr(key)) << code;
        TapField("btnOk");
        // The next round waits for a dialog of the same type and could otherwise find this one.
        WaitUntilGone<DialogOkay>();
        EXPECT_EQ(TextOf("iFName"), "Deniz");
    }
}

TEST_F(AccountForm, ARefusedCodeIsSaidAndOpensNoCodeScreen)
{
    const devserver::Player player = server.DemoPlayer();
    // Changed before sign-in; with a verified address the form would show its mark as verified.
    server.State().accounts.WithId(player.id)->emailVerified = false;
    LaunchSignedIn(player);
    PanelAccountInfo* form = OpenForm();
    EXPECT_FALSE(form->MailMarkVerified());
    // Set before the tap, since confirming the question sends the request at once.
    server.Fail(Opcodes::SendEmailOtp, int(LinkGuestAccountErrorCodes::TooMuchRequests), devserver::Times::Once);
    TapField("btnMailVerify");
    Tap(WaitFor<DialogYesNo>()->BtnYes());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::SendEmailOtp), 1);
    EXPECT_TRUE(Shows(Tr("ErrLinkYourGSMTooMuchRequests")));
    EXPECT_EQ(WaitFor<DialogOkay>()->Type(), DialogOkayType::Warning);
}

// A player who signs in by phone may change a verified address.
TEST_F(AccountForm, AChangedAddressIsSavedUnverifiedAndTheFormKeepsWhatWasSaved)
{
    const devserver::Player player = server.DemoPlayer();
    server.State().accounts.WithId(player.id)->registration = RegistrationTypes::Phone;
    LaunchSignedIn(player);
    PanelAccountInfo* form = OpenForm();
    EXPECT_TRUE(form->MailMarkVerified());
    SetField("iFeMail", "yeni.adres@kestrova.test");
    server.ClearRequests();
    TapField("btnAccountUpdate");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::SetAccountInfo>().size(), 1u);
    const auto sent = server.Requests<Opcodes::SetAccountInfo>().back();
    EXPECT_EQ(Text(sent.email), "yeni.adres@kestrova.test");
    // The flag belongs to the address and not to the account: a new address goes out as
    // unverified, while the untouched number keeps its own.
    EXPECT_EQ(sent.VerifiedEmail, false) << "the verified address was another";
    EXPECT_EQ(sent.VerifiedPhoneNumber, true) << "the number is the verified one";
    // The success dialog lies over the form and has to go before the field can be tapped again.
    CloseDialog();
    // Emptying the field brings back what was saved, not what the form first showed.
    SetField("iFeMail", "");
    EXPECT_EQ(TextOf("iFeMail"), "yeni.adres@kestrova.test");
    EXPECT_FALSE(form->MailMarkVerified());
}

TEST_F(AccountForm, AVerifiedAddressIsSavedAtOnceAndANewCodeOpensNoSecondCodeScreen)
{
    const devserver::Player player = server.DemoPlayer();
    server.State().accounts.WithId(player.id)->emailVerified = false;
    LaunchSignedIn(player);
    OpenForm();
    TapField("btnMailVerify");
    Tap(WaitFor<DialogYesNo>()->BtnYes());
    WaitFor<PanelGSMVerifyOTP>();
    Settle();
    // Moves the test's clock, without real waiting, before another code is asked for.
    Advance(301s);
    Settle();
    TapField("btnSendAgain");
    Settle();
    // One code came from the confirmed question, the other from btnSendAgain, and the second
    // reused the open screen.
    EXPECT_EQ(server.Count(Opcodes::SendEmailOtp), 2);
    EXPECT_EQ(FindAll<PanelGSMVerifyOTP>().size(), 1u);

    server.ClearRequests();
    TapField("btnBoxes");
    // The latest code, that is the one sent again.
    Type(server.LastCode());
    TapField("btnSend");
    WaitUntilGone<PanelGSMVerifyOTP>();
    Settle();
    // Nobody tapped btnAccountUpdate here: accepting the code saves the account by itself.
    ASSERT_EQ(server.Requests<Opcodes::SetAccountInfo>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::SetAccountInfo>().back().VerifiedEmail, true);
    EXPECT_EQ(FindAll<DialogOkay>().size(), 1u) << "the save's success";
}

} // namespace
} // namespace kestrova
