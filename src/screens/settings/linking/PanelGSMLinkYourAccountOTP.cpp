/*
 * Confirms the link to a phone number with the code sent by SMS. The code entry drives two
 * requests, one to verify a submitted code and one to send a new code, and each answer is judged
 * in a method of its own. A refusal leaves the panel open for another try. SetData has to come
 * before AfterInitialize, which writes the number into the description.
 */
#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "screens/settings/linking/LinkAccount.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void PanelGSMLinkYourAccountOTP::Registration()
{
    FormPanel::Registration();
    codeEntry->CodeSubmitted.Subscribe(this, &PanelGSMLinkYourAccountOTP::SendSmsToServer);
    codeEntry->NewCodeRequested.Subscribe(this, &PanelGSMLinkYourAccountOTP::OnBtnSendAgainClicked);
}

void PanelGSMLinkYourAccountOTP::AfterInitialize()
{
    FormPanel::AfterInitialize();
    txtDescription->SetText(Language::GetValue("TXT_PANEL_GSM_OTP_DESCRIPTION", _data.countryCode, _data.phoneNumber));
    codeEntry->StartWindow(MAX_TIME);
}

Task<> PanelGSMLinkYourAccountOTP::SendSmsToServer(QString code)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>(code);
    OnVerifyPhoneNumber(answer.data, answer.error);
}

Task<> PanelGSMLinkYourAccountOTP::OnBtnSendAgainClicked()
{
    // Only the number and the country are filled in; the consents went with the first request,
    // from PanelGSMLinkYourAccount.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LinkGuestAccountToSmsResendVerificationSms>(
        DataLinkGuestAccountToSms{.Number = _data.phoneNumber, .CountryId = _data.countryId});
    OnResendSMS(answer.data, answer.error);
}

void PanelGSMLinkYourAccountOTP::OnResendSMS(std::optional<bool> sent, ErrorByte error)
{
    if (error) {
        Dialogs::ShowWarning(Dialogs::RefusalText(EnumName(static_cast<RegisterErrorCodes>(*error))),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        return;
    }
    if (SaysNo(sent, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    // Reached only when the server agreed to send, so a refused resend leaves the entry and what
    // was typed in it alone.
    codeEntry->NewCodeSent();
    codeEntry->Clear();
}

void PanelGSMLinkYourAccountOTP::OnVerifyPhoneNumber(const std::optional<DataLinkGuest>& data, ErrorByte error)
{
    // The error is read as a LinkGuestAccountErrorCodes here but as a RegisterErrorCodes after a
    // resend, so the two answers cannot share one error path.
    if (error) {
        Dialogs::ShowWarning(LinkAccount::ErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        return;
    }
    // A code that the server took without linking the account leaves the player a guest.
    if (data && !data->IsLinked) {
        Dialogs::ShowRefusal();
        return;
    }
    EventPublisher::NotifyObservers(EventsConstants::GUEST_PHONE_REGISTER);
    // Set before the event is raised, so its listeners already find a player registered by phone.
    UserIdentity::Instance()->SetRegistrationType(RegistrationTypes::Phone);
    // The event needs a record, so an answer without one sends a default record. PanelSettings
    // ignores the content and just activates itself.
    LinkAccount::LinkAccountWithGSMActionCompleted.Raise(data.value_or(DataLinkGuest{}));
    LinkAccount::ShowGift(data);
    DeActivate();
}

} // namespace kestrova
