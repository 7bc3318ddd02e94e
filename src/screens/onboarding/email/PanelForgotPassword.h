#pragma once

#include "protocol/Catalogue.h"
#include "screens/onboarding/forms/FormPanel.h"

namespace kestrova {

/// Asks for the e-mail with which a password is reset.
class PanelForgotPassword : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, iFeMail)
    FIELD(Button, btnContinueToSendingMail)

protected:
    void Registration() override;

private:
    Task<> OnBtnContinueClicked();
    void OnReceiveForgotPasswordStatus(std::optional<bool> status, ErrorByte error);
};

} // namespace kestrova
