#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SignInRecords.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The own profile's account tab: the account form, the partner card, the contact permissions, linking a guest
/// account, signing out and deleting the account. A tab switch hides it rather than closing it.
class InnerPanelMyProfile : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnGetAccountInfoPanel)
    FIELD(Button, btnGetPartnerCardPanel)
    FIELD(Button, btnGetPermissionsPanel)
    FIELD(Button, btnGSMLinkYourAccount)
    FIELD(Button, btnLinkGoogleAccount)
    FIELD(Button, btnAppleLinkYourAccount)
    FIELD(Button, btnSignOut)
    FIELD(Button, btnAccountDelete)
    FIELD(Label, txtViRivoActivated)
    STATE(bool, isGuest, IsGuest, false)
    STATE(bool, partnerCardAttached, PartnerCardAttached, false)
    /// How far the link buttons stand from their place while they shake.
    STATE(double, shakeOffset, ShakeOffset, 0)

public:
    void Activate() override { SetActive(true); }
    void DeActivate() override { SetActive(false); }

    bool IsShaking() const { return _isShaking; }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    void ChangeViRivoText();
    void GuestAction();
    Task<> ApplyCountryRestrictions();
    void OnBtnGetAccountInfoPanelClicked();
    void StartShake();
    Task<> ResetShake();
    Task<> OnBtnSignOutClicked();
    Task<> OnBtnAccountDeleteClicked();
    Task<> OnBtnGoogleLinkYourAccountClicked();
    void OnDeleteAccountResponse(bool deleted, ErrorByte error);
    void OnLinkYourAccountWithGoogle(const std::optional<DataLinkGuest>& link, ErrorByte error);

    bool _isShaking = false;
    static constexpr double ShakeDuration = 1;
    static constexpr double ShakeStrength = 10;
};

} // namespace kestrova
