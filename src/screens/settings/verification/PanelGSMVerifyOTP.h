#pragma once

#include "protocol/Catalogue.h"
#include "protocol/records/AccountRecords.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

/// Takes the 4-digit code that verifies the account's phone number or e-mail address, over the account form.
class PanelGSMVerifyOTP : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDescription)
    FIELD(CodeEntry, codeEntry)
    FIELD(Button, btnBackToPrevPanel)

public:
    static constexpr int GSM_SECOND = 120;
    static constexpr int MAIL_SECOND = 300;

    /// The live panel, or null: there is at most one.
    static PanelGSMVerifyOTP* Instance() { return _instance; }

    void SetData(const PanelGsmVerifiedOtpProvider::Data& data) { _data = data; }
    OtpType Type() const { return _data.type; }
    QString Description() const { return txtDescription->Text(); }

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> SendSmsToServer(QString code);
    Task<> OnBtnSendAgainClicked();
    void OnNewCode(bool sent, ErrorByte error);
    void OnVerified(const std::optional<DataProfileUpdate>& data, ErrorByte error);

    PanelGsmVerifiedOtpProvider::Data _data;
    static inline QPointer<PanelGSMVerifyOTP> _instance;
};

} // namespace kestrova
