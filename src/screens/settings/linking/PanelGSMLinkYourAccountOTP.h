#pragma once

#include "protocol/Catalogue.h"
#include "screens/onboarding/forms/FormPanel.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

/// Takes the code sent by SMS to the number that a guest account is being linked to.
class PanelGSMLinkYourAccountOTP : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDescription)
    FIELD(CodeEntry, codeEntry)

public:
    static constexpr int MAX_TIME = 120;

    void SetData(const PanelGsmLinkYourAccountOtpProvider::Data& data) { _data = data; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> SendSmsToServer(QString code);
    Task<> OnBtnSendAgainClicked();
    void OnVerifyPhoneNumber(const std::optional<DataLinkGuest>& data, ErrorByte error);
    void OnResendSMS(std::optional<bool> status, ErrorByte error);

    PanelGsmLinkYourAccountOtpProvider::Data _data;
};

} // namespace kestrova
