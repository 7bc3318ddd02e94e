/*
 * Checks the code sent to a phone, and asks for another on request. The state in _data selects the
 * requests: GsmSignIn uses the login ones, and other states use those that verify a new number.
 * Submitting a code activates the curtain, and a refusal shows a warning and takes it away again,
 * so that the user can retry.
 */
#include "screens/onboarding/phone/PanelGsmotpNew.h"

#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/onboarding/forms/SignIn.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"

namespace kestrova {

namespace {

// The byte has to be read with the enum of the request that was refused, so the caller names it.
template <class Codes>
void RefuseCode(std::uint8_t error)
{
    SignIn::ShowRefusal<Codes>(error);
    TransitionPanelHandler::Instance()->Deactivate();
}

void OnCodeChecked(ErrorByte error)
{
    if (error)
        RefuseCode<LoginErrorCodes>(*error);
}

void OnNumberVerified(ErrorByte error)
{
    if (error)
        return RefuseCode<RegisterErrorCodes>(*error);
    // Reached only by way of number verification; a login with a code does not count as a
    // registration.
    GameManager::Instance()->MarkFirstRegistration();
    SignIn::ReportRegistration("GSM");
}

} // namespace

void PanelGsmotpNew::Registration()
{
    FormPanel::Registration();
    codeEntry->CodeSubmitted.Subscribe(this, &PanelGsmotpNew::SendCode);
    // The city may be looked up first, with nothing yet covering the screen: a second tap then would ask for two codes.
    codeEntry->NewCodeRequested.Subscribe(this, [this] { codeEntry->AskingUntil(SendAgain()); });
    // Takes the answer to the request that SendAgain() sends without waiting. The sign-in branch
    // there awaits its own answer instead.
    ServerManager::Instance()->RegisterHandler<Opcodes::ResendVerificationSms>(
        this, [this](std::optional<bool> sent, ErrorByte error) {
            if (SignIn::NewCodeRefused<RegisterErrorCodes>(sent, error))
                return;
            codeEntry->NewCodeSent();
            codeEntry->Clear();
        });
}

void PanelGsmotpNew::AfterInitialize()
{
    FormPanel::AfterInitialize();
    txtDescription->SetText(Language::GetValue("TXT_PANEL_GSM_OTP_DESCRIPTION", _data.countryCode, _data.phoneNumber));
    codeEntry->StartWindow(MAX_TIME);
}

DataLoginWithSms PanelGsmotpNew::NumberForm() const
{
    return SignIn::WithDevice(DataLoginWithSms{.Number = _data.phoneNumber, .CountryId = _data.countryId});
}

Task<> PanelGsmotpNew::SendCode(QString code)
{
    co_await TransitionPanelHandler::Instance()->Activate();
    auto form = co_await SignIn::WithCity(DataVerifyPhoneNumber{NumberForm(), code});
    if (_data.state == GsmState::GsmSignIn) {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithSmsotp>(form);
        co_return OnCodeChecked(answer.error);
    }
    // NumberForm() has filled in the push token through WithDevice(). The login above keeps it,
    // but the verification request goes without.
    form.FirebaseToken.reset();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::VerifyPhoneNumber>(form);
    OnNumberVerified(answer.error);
}

Task<> PanelGsmotpNew::SendAgain()
{
    auto form = co_await SignIn::WithCity(NumberForm());
    // Clears what WithDevice() set, for both kinds of request below.
    form.qualityTypes = {};
    if (_data.state == GsmState::GsmSignIn) {
        const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithSms>(form);
        if (!SignIn::NewCodeRefused<LoginErrorCodes>(answer.data, answer.error))
            codeEntry->NewCodeSent();
        co_return;
    }
    ServerManager::Instance()->Send<Opcodes::ResendVerificationSms>(form);
}

} // namespace kestrova
