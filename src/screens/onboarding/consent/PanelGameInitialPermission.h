#pragma once

#include "screens/onboarding/consent/PanelPrivacyPermissonScene.h"
#include "session/boot/NoConnectionDialog.h"

namespace kestrova {

/// The screen of the first scene. On the first run it leads through the introduction, the notification permission and
/// the consents; on later runs it stays behind the curtain. Either way it ends by loading the game scene.
class PanelGameInitialPermission : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, objFirstPanel)
    FIELD(QQuickItem, objSecondPanel)
    FIELD(PanelPrivacyPermissonScene, objThirdPanel)
    FIELD(Button, btnFirstPanel)
    FIELD(Button, btnSecondPanel)
    FIELD(Button, btnNext)

protected:
    void Initialize() override;
    void Registration() override;

private:
    Task<> CheckPermission();
    Task<> BeginFirstRun();
    Task<> BeginLaterRun();
    void ShowStep(const QQuickItem* step);
    Task<> OnBtnPermissionClicked();
    void OnPushPermissionComplete();
    Task<> OnBtnLogin();

    NoConnectionDialog _noConnection;
    bool _isPermissionRequested = false;
};

} // namespace kestrova
