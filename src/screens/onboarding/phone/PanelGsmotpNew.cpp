#include "screens/onboarding/phone/PanelGsmotpNew.h"

#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/onboarding/forms/SignIn.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"

namespace kestrova {

namespace {

template <class Codes>
void RefuseCode(std::uint8_t error)
{
    SignIn::ShowRefusal<Codes>(error);
    TransitionPanelHandler::Instance()->Deactivate();
}

void OnCodeChecked(const OptionalText&, ErrorByte error)
{
    if (error)
        RefuseCode<LoginErrorCodes>(*error);
}

void OnNumberVerified(const OptionalText&, ErrorByte error)
{
    if (error)
        return RefuseCode<RegisterErrorCodes>(*error);
    GameManager::Instance()->isFirstRegister = true;
    SignIn::ReportRegistration("GSM");
}

} // namespace

void PanelGsmotpNew::Registration()
{
    FormPanel::Registration();
    codeEntry->CodeSubmitted.Subscribe(this, &PanelGsmotpNew::SendCode);
    codeEntry->NewCodeRequested.Subscribe(this, &PanelGsmotpNew::SendAgain);

    // Also the answer to the sign-in screen's request, which opens this one before it comes.
    ServerManager::Instance()->RegisterHandler<Opcodes::ResendVerificationSms>(
        this, [this](std::optional<bool>, ErrorByte error) {
            if (error)
                SignIn::ShowRefusal<RegisterErrorCodes>(*error);
            else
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
        co_return OnCodeChecked(answer.data, answer.error);
    }
    form.FirebaseToken.reset();
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::VerifyPhoneNumber>(form);
    OnNumberVerified(answer.data, answer.error);
}

Task<> PanelGsmotpNew::SendAgain()
{
    auto form = co_await SignIn::WithCity(NumberForm());
    form.qualityTypes = {};
    if (_data.state != GsmState::GsmSignIn)
        co_return ServerManager::Instance()->Send<Opcodes::ResendVerificationSms>(form);
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithSms>(form);
    if (answer.HasError())
        SignIn::ShowRefusal<LoginErrorCodes>(*answer.error);
}

} // namespace kestrova
