/*
 * Drives the entry of a verification code for either a phone number or a mail address, with
 * _data.type choosing the texts, the length of the code window and the server calls. The code
 * entry widget raises events for a submitted code and for a request for a new one; each starts a
 * coroutine whose answer ends in OnVerified or OnNewCode. SetData has to come before
 * AfterInitialize, which already reads _data.
 */
#include "screens/settings/verification/PanelGSMVerifyOTP.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/Refusals.h"
#include "screens/settings/linking/LinkAccount.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

void PanelGSMVerifyOTP::Initialize()
{
    InnerPanel::Initialize();
    // The pointer is a QPointer, so Instance() turns null by itself once the panel is destroyed.
    _instance = this;
}

void PanelGSMVerifyOTP::Registration()
{
    InnerPanel::Registration();
    btnBackToPrevPanel->Clicked.Subscribe(this, &PanelGSMVerifyOTP::DeActivate);
    codeEntry->CodeSubmitted.Subscribe(this, &PanelGSMVerifyOTP::SendSmsToServer);
    codeEntry->NewCodeRequested.Subscribe(this, &PanelGSMVerifyOTP::OnBtnSendAgainClicked);
}

void PanelGSMVerifyOTP::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    if (_data.type == OtpType::OtpGsm) {
        txtDescription->SetText(
            Language::GetValue("TXT_ACCOUNT_GSMVERIFY_PANEL_DESC", _data.countryCode, _data.phoneNo));
        // The window differs by channel: 120 for a phone code, 300 for a mailed one.
        codeEntry->StartWindow(GSM_SECOND);
    } else {
        txtDescription->SetText(Language::GetValue("TXT_ACCOUNT_EMAILVERIFY_PANEL_DESC", _data.mail));
        codeEntry->StartWindow(MAIL_SECOND);
    }
}

// The code is taken by value because the coroutine is suspended during the fetch, when a reference
// to the caller's string could already be invalid.
Task<> PanelGSMVerifyOTP::SendSmsToServer(QString code)
{
    if (_data.type == OtpType::OtpGsm) {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::VerifyGsmOtp>(code);
        OnVerified(answer.data, answer.error);
    } else {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::VerifyEmailOtp>(code);
        OnVerified(answer.data, answer.error);
    }
}

Task<> PanelGSMVerifyOTP::OnBtnSendAgainClicked()
{
    if (_data.type == OtpType::OtpGsm) {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SendGsmOtp>();
        OnNewCode(answer.data, answer.error);
    } else {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SendEmailOtp>();
        OnNewCode(answer.data, answer.error);
    }
}

// Only a code that went starts a new window; a refused one leaves asking again open.
void PanelGSMVerifyOTP::OnNewCode(bool sent, ErrorByte error)
{
    // The error is tested first, since it has a text of its own; a refusal without an error code
    // gets the general message.
    if (error)
        Dialogs::ShowWarning(LinkAccount::ErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)),
                             Language::GetValue("TXT_DIALOG_WARNING_TITLE"));
    else if (SaysNo(sent, error))
        Dialogs::ShowRefusal();
    else
        codeEntry->NewCodeSent();
}

void PanelGSMVerifyOTP::OnVerified(const std::optional<DataProfileUpdate>& data, ErrorByte error)
{
    const bool isPhone = _data.type == OtpType::OtpGsm;
    // An answer without an error is not yet a success: the data must be there and UpdatedProfile
    // must be set. For example, no error with UpdatedProfile false goes on to the warning below.
    if (!error && data && data->UpdatedProfile) {
        EventPublisher::NotifyObservers(isPhone ? EventsConstants::PHONE_VERIFY : EventsConstants::MAIL_VERIFY);
        // The callback is optional and is told before the panel closes.
        if (const auto& verified = isPhone ? _data.onPhoneVerified : _data.onMailVerified)
            verified(true);
        return DeActivate();
    }
    QString text = Language::GetValue("TXT_ACCOUNT_EMAIL_GSM_NOT_VERIFY");
    if (!error && data && data->ProfileUpdateGift)
        text += Language::GetValue("TXT_DIALOG_GIFT_SUCCESSFULLY");
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_WARNING_TITLE"), text);
    // The panel stays open after a failure, and the emptied entry lets the user type another code.
    codeEntry->Clear();
}

} // namespace kestrova
