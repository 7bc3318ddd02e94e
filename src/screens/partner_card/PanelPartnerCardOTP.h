#pragma once

#include "protocol/Catalogue.h"
#include "protocol/records/PartnerRecords.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/widgets/verification/CodeEntry.h"

namespace kestrova {

/// Takes the six-digit SMS code that confirms linking the fuel card to a plate, or removing it, within two minutes.
/// Success updates the account and closes the screen, and the partner card comes back with the new state.
class PanelPartnerCardOTP : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDescription)
    FIELD(CodeEntry, codeEntry)
    FIELD(Button, btnBackToPrevPanel)
    /// 1 while the code removes the card, for the look.
    STATE(int, cardAddRemove, CardAddRemoveNumber, 0)

public:
    static constexpr int DATE_SECONDS = 120;

    bool NavbarEnabled() const override { return false; }
    void SetData(const PanelPartnerCardOtpProvider::Data& data)
    {
        _data = data;
        SetCardAddRemoveNumber(static_cast<int>(data.removeState));
    }
    CardAddRemoveState CardAddRemove() const { return _data.removeState; }
    /// The request for a code that links `plate`, or removes the account's card.
    static GetViRivoOtpData CodeRequest(CardAddRemoveState state, const QString& plate);

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> Send(QString code);
    Task<> AskForNewCode();
    void OnNewCode(const std::optional<bool>& sent, ErrorByte error);
    void OnRegistered(const std::optional<ViRivoRegisterReturnData>& data, ErrorByte error);
    void OnRemoved(ErrorByte error);
    void UpdateLegend(const ViRivoRegisterReturnData& data);
    void ReportRegistration(const QString& cardNumber);
    static void ShowRegisterErrorCodes(std::uint8_t error);

    PanelPartnerCardOtpProvider::Data _data;
    bool _isFirstDialog = true;
};

} // namespace kestrova
