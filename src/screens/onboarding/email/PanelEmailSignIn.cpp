/*
 * Checks both fields on each edit and lets the sign-in button be pressed when both pass. A press
 * disables the button, activates the transition curtain and sends the login form with the push
 * token and the origin. OnLoginResponse() then acts on a refusal: it takes the curtain away and
 * either moves on to the confirmation screen, for an unverified address, or shows a dialog whose
 * closing enables the button again.
 */
#include "screens/onboarding/email/PanelEmailSignIn.h"

#include "core/TextChecks.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "screens/onboarding/email/EmailForm.h"
#include "screens/onboarding/email/PanelEmailConfirmation.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

namespace {

/// It takes values, because the confirmation screen replaces the one they come from.
Task<> BeginConfirmation(QString address, QString password)
{
    // The opening is started here but awaited only after the request has been sent, so the mail
    // does not wait for the screen. If the panel is null or of another type, the cast gives null
    // and the credentials are not handed over.
    const PanelTask opening = PanelService::OpenPanel(PanelTypes::EmailConfirmation);
    ServerManager::Instance()->Send<Opcodes::ResendVerificationEmail>(EmailForm(address, password));
    if (auto* confirmation = qobject_cast<PanelEmailConfirmation*>(co_await opening))
        confirmation->SetCredentials(address, password);
}

} // namespace

void PanelEmailSignIn::Registration()
{
    FormPanel::Registration();
    // Run once before any edit, so that the button starts out matching what the fields hold.
    CheckBtnSignInInteractable();
    for (InputField* field : {iFeMail, iFPassword})
        field->Changed.Subscribe(this, &PanelEmailSignIn::CheckBtnSignInInteractable);
    iFeMail->EditEnded.Subscribe(this, &PanelEmailSignIn::OnIFEMailEndEdited);
    iFPassword->EditEnded.Subscribe(this, &PanelEmailSignIn::OnIFPasswordEndEdited);
    iFPassword->Submitted.Subscribe(btnSignIn, &Button::Click);
    btnSignIn->Clicked.Subscribe(this, &PanelEmailSignIn::OnBtnSignInClicked);
    btnForgotPassword->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::ForgotPassword); });
}

void PanelEmailSignIn::CheckBtnSignInInteractable()
{
    const bool validMail = CheckAsEmail(iFeMail->Text().trimmed());
    const bool validPassword = CheckAsPassword(iFPassword->Text());
    btnSignIn->SetInteractable(validMail && validPassword);
    ExplainChecks(validMail, validPassword);
}

// The rule of the password shows as it is typed; an address is judged once it is left, not at every letter.
void PanelEmailSignIn::ExplainChecks(bool validMail, bool validPassword)
{
    // IsEditing() holds the address hint back during typing, and an empty field gets no hint in
    // either case.
    const bool mailFails = !validMail && !iFeMail->Text().isEmpty() && !iFeMail->IsEditing();
    const bool passwordFails = !validPassword && !iFPassword->Text().isEmpty();
    txtMailHint->SetText(mailFails ? Language::GetValue("TXT_DIALOG_CORRECT_EMAIL_FORMAT") : QString());
    txtPasswordHint->SetText(passwordFails ? Language::GetValue("TXT_DIALOG_EMAIL_ERROR_FORMAT") : QString());
}

void PanelEmailSignIn::OnIFEMailEndEdited(const QString& text)
{
    // The hint depends on whether the field is being edited, so leaving the field needs a new
    // check even when the text has not changed since the last one.
    CheckBtnSignInInteractable();
    if (!text.isEmpty() && !CheckAsEmail(text.trimmed()))
        Dialogs::ShowWarning(Language::GetValue("TXT_DIALOG_CORRECT_EMAIL_FORMAT"));
}

void PanelEmailSignIn::OnIFPasswordEndEdited(const QString& text)
{
    // For a password that breaks the rule this disables the button; OK in the dialog below enables
    // it until the next check.
    CheckBtnSignInInteractable();
    if (text.isEmpty() || CheckAsPassword(text))
        return;
    // The password may be older than the rule, so the server gets the last word.
    Dialogs::Show(DialogOkayType::WrongPassword, Language::GetValue("TXT_DIALOG_TRY_AGAIN_TITLE"),
                  Language::GetValue("TXT_DIALOG_EMAIL_ERROR_FORMAT"))
        .BtnOkClicked.Subscribe(this, &PanelEmailSignIn::AllowSignIn);
}

Task<> PanelEmailSignIn::OnBtnSignInClicked()
{
    // Disabled before the first wait, so that a second press cannot start another request
    // meanwhile.
    btnSignIn->SetInteractable(false);
    co_await TransitionPanelHandler::Instance()->Activate();
    ReceiveDataLogin form = EmailForm(iFeMail->Text(), iFPassword->Text());
    form.FirebaseToken = SignIn::PushToken();
    form = co_await SignIn::WithOrigin(form);
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LoginWithEmailPassword>(form);
    OnLoginResponse(answer.error);
}

void PanelEmailSignIn::OnLoginResponse(ErrorByte error)
{
    if (!error)
        return;
    TransitionPanelHandler::Instance()->Deactivate();
    const auto code = static_cast<LoginErrorCodes>(*error);
    if (code == LoginErrorCodes::EmailIsNotVerified) {
        BeginConfirmation(iFeMail->Text(), iFPassword->Text());
        return;
    }
    DialogOkay& dialog = SignIn::ShowRefusal<LoginErrorCodes>(*error);
    if (code == LoginErrorCodes::NoUserWithGivenCredentials)
        dialog.SetTitle(Language::GetValue("TXT_DIALOG_TRY_AGAIN_TITLE"));
    // Both ways out of the dialog must enable the button, or the user could not try the same
    // credentials again.
    dialog.BtnOkClicked.Subscribe(this, &PanelEmailSignIn::AllowSignIn);
    dialog.BtnClosedClicked.Subscribe(this, &PanelEmailSignIn::AllowSignIn);
}

} // namespace kestrova
