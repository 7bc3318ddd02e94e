/*
 * Asks the server to send a login code and sorts the answer. Success opens the code screen, an
 * unknown number brings an offer to register, an unverified number gets a new verification code,
 * and other errors show a dialog.
 */
#include "screens/onboarding/phone/PanelGsmSignIn.h"

#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/onboarding/forms/SignIn.h"

namespace kestrova {

Task<> PanelGsmSignIn::Submit()
{
    btnSubmit->SetInteractable(false);
    const auto form = co_await SignIn::WithOrigin(SignIn::WithDevice(NumberForm()));
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithSms>(form);
    OnLoginWithSms(answer.data, answer.error);
}

void PanelGsmSignIn::OnLoginWithSms(std::optional<bool> sent, ErrorByte error)
{
    if (SaysNo(sent, error)) {
        // Set from the number's validity rather than simply enabled, as the field may have changed
        // during the request.
        btnSubmit->SetInteractable(phone->IsValid());
        Dialogs::ShowRefusal();
        return;
    }
    if (!error)
        return OpenCodeScreen(GsmState::GsmSignIn);

    btnSubmit->SetInteractable(phone->IsValid());
    const auto code = static_cast<LoginErrorCodes>(*error);
    if (code == LoginErrorCodes::NoUserWithGivenCredentials)
        OfferRegistration();
    else if (code == LoginErrorCodes::PhoneIsNotVerified)
        VerifyNumber();
    else
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      Language::GetValue(code == LoginErrorCodes::TooMuchRequest ? "TooMuchRequest" : "ServerError"));
}

Task<> PanelGsmSignIn::OfferRegistration()
{
    // A no needs no clean-up, because OnLoginWithSms() has already restored the button.
    if (!co_await Dialogs::Ask(DialogYesNoType::Gsmnewaccount))
        co_return;
    co_await Register(co_await SignIn::WithOrigin(RegistrationForm()));
}

// The code screen opens once the code has gone, so that its countdown is that code's; a refused one leaves the
// number here to try again.
Task<> PanelGsmSignIn::VerifyNumber()
{
    // OnLoginWithSms() restored the button just before this call, so it is disabled again for the
    // second request.
    btnSubmit->SetInteractable(false);
    const auto form = co_await SignIn::WithCity(NumberForm());
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::ResendVerificationSms>(form);
    if (SignIn::NewCodeRefused<RegisterErrorCodes>(answer.data, answer.error))
        btnSubmit->SetInteractable(phone->IsValid());
    else
        OpenCodeScreen(GsmState::GsmSignUp);
}

} // namespace kestrova
