/*
 * Declares a settings screen whose toggles, language dropdown and buttons have their handlers
 * among the private methods, while the protected overrides take part in the panel's start-up and
 * showing. The two static events belong to the class, so a listener can subscribe without holding
 * a panel. Two public methods let outside code lock and unlock the account-linking buttons.
 */
#pragma once

#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

/// Music and effects, the interface language, the legal pages and, for a guest, the ways to keep the account.
class PanelSettings : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Toggle, toggleMusicSetting)
    FIELD(Toggle, toggleSoundSetting)
    FIELD(ViewDropdown, ddLanguage)
    FIELD(Button, btnClose)
    FIELD(QQuickItem, objLinkYourAccount)
    FIELD(Button, btnGSMLinkYourAccount)
    FIELD(Button, btnGoogleLinkYourAccount)
    FIELD(Button, btnAppleLinkYourAccount)
    FIELD(Button, btnOpenKVKK)
    FIELD(Button, btnOpenTermsOfUsage)
    FIELD(QQuickItem, objGear)
    SETTING(double, objGearNormalScale, 1)
    SETTING(double, objGearSmallScale, 0.6)

public:
    bool NavbarEnabled() const override { return true; }

    /// After the new value has been stored.
    static inline Event<> IsMainSoundActivited;
    // Event<> carries no value: a listener learns that the setting was changed and has to read the
    // new state itself.
    static inline Event<> IsSFXActivated;

    // Both public forms end in SetLinkButtonsInteractable, so the linking buttons change state in
    // one place.
    void ButtonInctractbleTrueAction() { SetLinkButtonsInteractable(true); }
    void ButtonInctractbleFalseAction() { SetLinkButtonsInteractable(false); }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    void ShowLanguages(const QString& key);
    void GuestAction();
    void SetLinkButtonsInteractable(bool interactable);
    void OnMusicValueChanged(bool isOn);
    void OnSoundValueChanged(bool isOn);
    void OnDDLanguageSelected(const QString& key);
    Task<> SignIntoGpsg();
    void OnLinkYourAccountWithGoogle(const std::optional<DataLinkGuest>& data, ErrorByte error);
};

} // namespace kestrova
