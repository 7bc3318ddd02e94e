#pragma once

#include "screens/onboarding/phone/PhonePanel.h"

namespace kestrova {

/// Signs in by phone number, and offers to create an account for a number that has none.
class PanelGsmSignIn : public PhonePanel
{
    Q_OBJECT
    QML_ELEMENT

protected:
    Task<> Submit() override;

private:
    void OnLoginWithSms(std::optional<bool> sent, ErrorByte error);
    Task<> OfferRegistration();
    Task<> VerifyNumber();
};

} // namespace kestrova
