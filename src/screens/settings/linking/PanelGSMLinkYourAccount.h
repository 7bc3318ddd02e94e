#pragma once

#include "protocol/Catalogue.h"
#include "screens/onboarding/forms/FormPanel.h"
#include "ui/widgets/verification/PhoneNumberEntry.h"

namespace kestrova {

/// Asks a guest for the phone number that the account is to be linked to, and has a code sent to it. It lies over the
/// screen that opened it, out of the back stack, so that the code screen leads back to that one.
class PanelGSMLinkYourAccount : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PhoneNumberEntry, phone)
    FIELD(Button, btnLinkYourAccount)

public:
    bool IgnoreJoinStack() const override { return true; }

protected:
    void Registration() override;
    void OnShown() override;

private:
    void ApplyNumberRule() { btnLinkYourAccount->SetInteractable(phone->IsValid()); }
    Task<> OnBtnSignUpClicked();
    bool IsFreeToLink(std::optional<bool> exists, ErrorByte error);
    void OnLinkYourAccountWithSMS(std::optional<bool> status, ErrorByte error);

    /// The number that was last checked, as it was typed.
    PhoneNumber _asked;
};

} // namespace kestrova
