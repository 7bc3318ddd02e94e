#pragma once

#include "protocol/Catalogue.h"
#include "screens/onboarding/forms/FormPanel.h"

namespace kestrova {

/// Signs in by e-mail address and password. It handles only the refusals; a token is the session's to take.
class PanelEmailSignIn : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, iFeMail)
    FIELD(InputField, iFPassword)
    FIELD(Button, btnSignIn)
    FIELD(Button, btnForgotPassword)
    /// Why the sign-in button waits: an address or a password that breaks the rules.
    FIELD(Label, txtMailHint)
    FIELD(Label, txtPasswordHint)

protected:
    void Registration() override;

private:
    void CheckBtnSignInInteractable();
    void ExplainChecks(bool validMail, bool validPassword);
    void OnIFEMailEndEdited(const QString& text);
    void OnIFPasswordEndEdited(const QString& text);
    Task<> OnBtnSignInClicked();
    void OnLoginResponse(ErrorByte error);
    void AllowSignIn() { btnSignIn->SetInteractable(true); }
};

} // namespace kestrova
