#pragma once

#include "protocol/Catalogue.h"
#include "protocol/records/SignInRecords.h"
#include "screens/onboarding/forms/FormPanel.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

/// Takes the code from the SMS, which completes a sign-in or verifies the number of a new account.
class PanelGsmotpNew : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDescription)
    FIELD(CodeEntry, codeEntry)

public:
    static constexpr int MAX_TIME = 120;

    void SetData(const PanelGsmOtpProvider::Data& data) { _data = data; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    DataLoginWithSms NumberForm() const;
    Task<> SendCode(QString code);
    Task<> SendAgain();

    PanelGsmOtpProvider::Data _data;
};

} // namespace kestrova
