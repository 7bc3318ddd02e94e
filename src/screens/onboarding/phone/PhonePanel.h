#pragma once

#include "protocol/Catalogue.h"
#include "protocol/records/SignInRecords.h"
#include "screens/onboarding/forms/FormPanel.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/widgets/verification/PhoneNumberEntry.h"

namespace kestrova {

/// What signing in and signing up by phone share: the number, the registration and the way to the code screen.
class PhonePanel : public FormPanel
{
    Q_OBJECT
    QML_ANONYMOUS
    FIELD(PhoneNumberEntry, phone)
    FIELD(Button, btnSubmit)

protected:
    void Registration() override;

    /// The number is valid by then.
    virtual Task<> Submit() = 0;
    virtual void OnRegistered() { OpenCodeScreen(GsmState::GsmSignUp); }

    /// The number, its country and the device's id.
    DataLoginWithSms NumberForm() const;
    /// The same with the consents, the referral number and the rest of the device.
    DataRegisterWithSms RegistrationForm() const;
    /// Signs the number up and waits for the answer; a success goes on to OnRegistered().
    Task<> Register(DataRegisterWithSms form);
    void OpenCodeScreen(GsmState state) const;
};

} // namespace kestrova
