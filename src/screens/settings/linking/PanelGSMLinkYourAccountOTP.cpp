#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "net/ServerManager.h"
#include "protocol/Refusals.h"
#include "screens/settings/linking/LinkAccount.h"
#include "ui/dialogs/Dialogs.h"
#include "user/UserManager.h"

namespace kestrova {

void PanelGSMLinkYourAccountOTP::Registration()
{
    FormPanel::Registration();
    codeEntry->CodeSubmitted.Subscribe(this, &PanelGSMLinkYourAccountOTP::SendSmsToServer);
    codeEntry->NewCodeRequested.Subscribe(this, &PanelGSMLinkYourAccountOTP::OnBtnSendAgainClicked);

    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>(
        this, &PanelGSMLinkYourAccountOTP::OnVerifyPhoneNumber);
    server.RegisterHandler<Opcodes::LinkGuestAccountToSmsResendVerificationSms>(
        this, &PanelGSMLinkYourAccountOTP::OnResendSMS);
}

void PanelGSMLinkYourAccountOTP::AfterInitialize()
{
    FormPanel::AfterInitialize();
    txtDescription->SetText(Language::GetValue("TXT_PANEL_GSM_OTP_DESCRIPTION", _data.countryCode, _data.phoneNumber));
    codeEntry->StartWindow(MAX_TIME);
}

void PanelGSMLinkYourAccountOTP::SendSmsToServer(const QString& code)
{
    ServerManager::Instance()->Send<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>(code);
}

void PanelGSMLinkYourAccountOTP::OnBtnSendAgainClicked()
{
    ServerManager::Instance()->Send<Opcodes::LinkGuestAccountToSmsResendVerificationSms>(
        DataLinkGuestAccountToSms{.Number = _data.phoneNumber, .CountryId = _data.countryId});
}

void PanelGSMLinkYourAccountOTP::OnResendSMS(std::optional<bool> sent, ErrorByte error)
{
    if (error)
        Dialogs::ShowWarning(Language::GetValue(static_cast<RegisterErrorCodes>(*error)),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
    else if (SaysNo(sent, error))
        Dialogs::ShowRefusal();
    else
        codeEntry->Clear();
}

void PanelGSMLinkYourAccountOTP::OnVerifyPhoneNumber(const std::optional<DataLinkGuest>& data, ErrorByte error)
{
    if (error) {
        Dialogs::ShowWarning(LinkAccount::ErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
        return;
    }
    EventPublisher::NotifyObservers(EventsConstants::GUEST_PHONE_REGISTER);
    UserManager::Instance()->SetRegistrationType(RegistrationTypes::Phone);
    LinkAccount::LinkAccountWithGSMActionCompleted.Raise(data.value_or(DataLinkGuest{}));
    LinkAccount::ShowGift(data);
    DeActivate();
}

} // namespace kestrova
