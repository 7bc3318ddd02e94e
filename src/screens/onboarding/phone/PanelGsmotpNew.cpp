#include "screens/onboarding/phone/PanelGsmotpNew.h"

#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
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

    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::LoginWithSmsotp>(this, &OnCodeChecked);
    server.RegisterHandler<Opcodes::VerifyPhoneNumber>(this, &OnNumberVerified);
    server.RegisterHandler<Opcodes::LoginWithSms>(this, [](std::optional<bool> sent, ErrorByte error) {
        if (error)
            SignIn::ShowRefusal<LoginErrorCodes>(*error);
        else if (SaysNo(sent, error))
            Dialogs::ShowRefusal();
    });
    server.RegisterHandler<Opcodes::ResendVerificationSms>(this, [this](std::optional<bool> sent, ErrorByte error) {
        if (error)
            SignIn::ShowRefusal<RegisterErrorCodes>(*error);
        else if (SaysNo(sent, error))
            Dialogs::ShowRefusal();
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
        ServerManager::Instance()->Send<Opcodes::LoginWithSmsotp>(form);
    } else {
        form.FirebaseToken.reset();
        ServerManager::Instance()->Send<Opcodes::VerifyPhoneNumber>(form);
    }
}

Task<> PanelGsmotpNew::SendAgain()
{
    auto form = co_await SignIn::WithCity(NumberForm());
    form.qualityTypes = {};
    if (_data.state == GsmState::GsmSignIn)
        ServerManager::Instance()->Send<Opcodes::LoginWithSms>(form);
    else
        ServerManager::Instance()->Send<Opcodes::ResendVerificationSms>(form);
}

} // namespace kestrova
