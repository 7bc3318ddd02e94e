#pragma once

#include "screens/onboarding/phone/PhonePanel.h"

namespace kestrova {

/// Signs a new user up by phone number, once the server has said that the number is free.
class PanelGsmSignUpOld : public PhonePanel
{
    Q_OBJECT
    QML_ELEMENT

protected:
    Task<> Submit() override;
    void OnRegistered() override;

private:
    Task<> OnNumberChecked(bool taken, ErrorByte error);
};

} // namespace kestrova
