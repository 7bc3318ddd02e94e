#pragma once

#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/AccountPanelData.h"

namespace kestrova {

/// The entry screen of a user without a session. It leads to the phone and e-mail screens, signs in through the game
/// services or as a guest itself, and checks a referral number on a page of its own.
class PanelOnset : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSignIn)
    FIELD(Button, btnSignUp)
    FIELD(Button, btnGsm)
    FIELD(Button, btnEMail)
    FIELD(Button, btnGoogle)
    FIELD(Button, btnGuest)
    FIELD(Button, btnRefNo)
    /// Holds the buttons and, to their right, the referral page.
    FIELD(QQuickItem, contentPos)
    FIELD(QQuickItem, objSignUpSignInBtn)
    FIELD(InputField, ifRefNo)
    FIELD(Button, btnRefNoOkay)
    FIELD(Button, btnRefNoBack)
    /// Whether a referral number has been verified on this panel.
    STATE(bool, refNo, RefNo, false)
    Q_PROPERTY(double referralPageX READ ReferralPageX CONSTANT)

public:
    PanelOnsetState State() const { return _state; }
    void SetState(PanelOnsetState state);

    bool NavbarEnabled() const override { return false; }
    bool ClosesOtherPanels() const override { return true; }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    static double ReferralPageX() { return 1290; }

    Task<> PlayArrivalSound();
    void ShowButtons();
    void SetButtonsInteractable(bool interactable);
    /// After a refusal: opens the curtain and lets the user try again.
    void Recover();
    void OpenPhoneScreen();
    void OpenEmailScreen();

    void SlideTo(bool referralPage);
    Task<> CheckReferral();
    void OnRefNoCheck(bool verified);

    Task<> SignInWithGoogle();
    Task<> OnLoginWithGoogle(OptionalText token, ErrorByte error);
    Task<> RegisterWithGoogle();
    Task<> SignInAsGuest();
    void OnRegistered(const QString& method, ErrorByte error);

    PanelOnsetState _state = PanelOnsetState::Login;
    bool _guestCond = false;
    QString _checkedRefNo;
};

} // namespace kestrova
