#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AccountRecords.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// How the game may reach the user: push notifications, SMS and e-mail, and the squad assistant for owners of its
/// joker. The push choice follows the phone's own permission, which the screen asks for or leads to.
class PanelPermissions : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBackToProfilePanel)
    FIELD(Toggle, toggleIsNotificationAllowed)
    FIELD(Toggle, toggleIsSmsAllowed)
    FIELD(Toggle, toggleIsEMailAllowed)
    FIELD(Toggle, toggleIsAssistanAllowed)
    FIELD(QQuickItem, layoutAssistant)
    FIELD(Button, btnSave)

public:
    bool NavbarEnabled() const override { return true; }

    /// The application has paused (true) or resumed.
    Event<bool> OnPauseStatusChange;
    bool IsSaved() const { return isSaved; }

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    Task<> LoadPermissions();
    Task<> LoadAssistantConfig();
    Task<> SavePermissions(ReceiveDataPermissions choice, int assistant);
    void OnGetPermissionsResponse(const std::optional<ReceiveDataPermissions>& data, ErrorByte error);
    void OnSetPermissionsResponse(const std::optional<bool>& data, ErrorByte error, bool assistantKept,
                                  ErrorByte assistantError);
    void OnBtnSaveClicked();
    void OnPause(bool paused);
    void CreateDialog();
    void ShowKept();
    static bool IsGranted();

    bool hasJoker = false;
    bool isSaved = false;
    bool _notificationInitialStatus = false;
    bool dialogCreated = false;
    /// What the server holds, as last read or saved.
    ReceiveDataPermissions _kept;
    bool _keptAssistant = false;
};

} // namespace kestrova
