/*
 * Takes a guest's phone number as far as the server sending a code to it. A tap on the button
 * checks whether the number is known already, and only a free one goes on to the link request. The
 * number is kept in _asked, so the second request and the code screen use what was checked even if
 * the field changes meanwhile.
 */
#include "screens/settings/linking/PanelGSMLinkYourAccount.h"

#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "screens/onboarding/forms/SignIn.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/UserConsents.h"

namespace kestrova {

namespace {

// Compared as text with the entry's phone code, hence without a plus sign.
constexpr auto TurkishPhoneCode = "90";

void Warn(const QString& key)
{
    Dialogs::ShowWarning(Language::GetValue(key), Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
}

} // namespace

void PanelGSMLinkYourAccount::Registration()
{
    FormPanel::Registration();
    // Off until the entry judges its number valid; from then on Judged keeps the button in step.
    btnLinkYourAccount->SetInteractable(false);
    btnLinkYourAccount->Clicked.Subscribe(this, &PanelGSMLinkYourAccount::OnBtnSignUpClicked);
    phone->Judged.Subscribe(btnLinkYourAccount, &Button::SetInteractable);
    phone->Submitted.Subscribe(btnLinkYourAccount, &Button::Click);
}

void PanelGSMLinkYourAccount::OnShown()
{
    FormPanel::OnShown();
    // Sets the button from the number now in the field, whatever state the last visit left it in.
    ApplyNumberRule();
}

Task<> PanelGSMLinkYourAccount::OnBtnSignUpClicked()
{
    if (!phone->IsValid())
        co_return;
    // Keeps a second tap from starting another pair of requests while these are awaited.
    btnLinkYourAccount->SetInteractable(false);
    _asked = phone->Value();
    const DataLoginWithSms form{.Number = _asked.number,
                                .DeviceId = DeviceHelper::GetDeviceId(),
                                .CountryId = _asked.countryId,
                                .qualityTypes = DeviceHelper::GetQualityType(),
                                .osType = OsTypes::Android};
    // The inner await finishes first: the form comes back from WithCity before the check is sent.
    const auto checked =
        co_await ServerFetchHelper::Fetch<Opcodes::CheckIfPhoneNumberExists>(co_await SignIn::WithCity(form));
    if (!IsFreeToLink(checked.data, checked.error))
        co_return;
    const auto linked = co_await ServerFetchHelper::Fetch<Opcodes::LinkGuestAccountToSms>(
        DataLinkGuestAccountToSms{_asked.number, _asked.countryId, UserConsents::Instance()->IsTermOfUseAccepted(),
                                  UserConsents::Instance()->IsKvkkAccepted()});
    OnLinkYourAccountWithSMS(linked.data, linked.error);
}

// A refused check is said, and lets the same number be tried again.
bool PanelGSMLinkYourAccount::IsFreeToLink(std::optional<bool> exists, ErrorByte error)
{
    // A missing value stops the link too, without a dialog; the dereference of exists further down
    // relies on this return.
    if (error || !exists) {
        if (error)
            Dialogs::ShowRefusal();
        ApplyNumberRule();
        return false;
    }
    // With phone code 90, a number starting with 532 passes and one starting with 212 is turned
    // down. Numbers with other phone codes are not tested here.
    if (_asked.phoneCode == TurkishPhoneCode && !_asked.number.startsWith('5')) {
        Warn("TXT_DIALOG_CORRECT_GSM_FORMAT");
        return false;
    }
    if (*exists) {
        Warn("AlreadyVerified");
        // Cleared before the rule is applied, so the button follows the emptied field and not the
        // taken number.
        phone->Clear();
        ApplyNumberRule();
        return false;
    }
    return true;
}

void PanelGSMLinkYourAccount::OnLinkYourAccountWithSMS(std::optional<bool> sent, ErrorByte error)
{
    // An error has a text of its own, looked up by its name; an answer that merely says no gets
    // the general refusal.
    if (error || SaysNo(sent, error)) {
        if (error)
            Dialogs::ShowWarning(Dialogs::RefusalText(EnumName(static_cast<RegisterErrorCodes>(*error))),
                                 Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        else
            Dialogs::ShowRefusal();
        return ApplyNumberRule();
    }
    DeActivate();
    PanelService::OpenPanel(PanelTypes::GsmLinkYourAccountOtp, PanelGsmLinkYourAccountOtpProvider::Data{
                                                                   _asked.countryId, _asked.phoneCode, _asked.number});
}

} // namespace kestrova
