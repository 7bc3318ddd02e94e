#pragma once

#include "protocol/Catalogue.h"
#include "screens/onboarding/forms/FormPanel.h"

namespace kestrova {

/// Waits for the user to follow the link in the verification e-mail, which can be sent again once a minute.
class PanelEmailConfirmation : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtAddress)
    FIELD(Label, txtTimer)
    FIELD(Button, btnContinueToHomePanel)
    FIELD(Button, btnSendAgainConfirmationMail)

public:
    void SetCredentials(const QString& address, const QString& password);

protected:
    void Registration() override;

private:
    /// Says that an e-mail is on its way, and keeps another from being sent for a minute.
    Task<> OnMailSent();
    void OnBtnSendAgainConfirmationMailClicked();
    Task<> OnBtnContinueToHomePanelClicked();

    QString _eMail;
    QString _password;
};

} // namespace kestrova
