/*
 * Sends the trimmed address to the server and shows the outcome in a dialog. Submitting the field
 * clicks the button, so both ways in share one handler, and the button stays disabled from the
 * press until the answer arrives.
 */
#include "screens/onboarding/email/PanelForgotPassword.h"

#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

namespace {

// An absent error selects the text for success. A value that none of the cases names falls out of
// the switch and gives an empty text.
QString TextOfResetAnswer(std::optional<ForgotPasswordErrorCodes> error)
{
    if (!error)
        return Language::GetValue("TXT_DIALOG_PANEL_PASSWORD_RESET_EMAIL");
    switch (*error) {
    case ForgotPasswordErrorCodes::CannotBeEmpty:
        return Language::GetValue("TXT_DIALOG_PANEL_EMAIL_CONNOT_BE_EMPTY");
    case ForgotPasswordErrorCodes::EmailIsNotValid:
        return Language::GetValue("TXT_DIALOG_PANEL_EMAIL_IS_NOT_VALID");
    case ForgotPasswordErrorCodes::TooMuchRequest:
        return Language::GetValue("TooMuchRequest");
    }
    return {};
}

} // namespace

void PanelForgotPassword::Registration()
{
    FormPanel::Registration();
    iFeMail->Submitted.Subscribe(btnContinueToSendingMail, &Button::Click);
    btnContinueToSendingMail->Clicked.Subscribe(this, &PanelForgotPassword::OnBtnContinueClicked);
}

Task<> PanelForgotPassword::OnBtnContinueClicked()
{
    btnContinueToSendingMail->SetInteractable(false);
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::ForgotPassword>(iFeMail->Text().trimmed());
    OnReceiveForgotPasswordStatus(answer.data, answer.error);
}

void PanelForgotPassword::OnReceiveForgotPasswordStatus(std::optional<bool> sent, ErrorByte error)
{
    // Done before the branches, so that the user can send again after a refusal as well as after
    // the dialog.
    btnContinueToSendingMail->SetInteractable(true);
    // Tested first, since a refusal without an error code would otherwise get the success text.
    if (SaysNo(sent, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    Dialogs::Show(error ? DialogOkayType::Warning : DialogOkayType::Forgotpassword,
                  Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  TextOfResetAnswer(ErrorAs<ForgotPasswordErrorCodes>(error)));
}

} // namespace kestrova
