#pragma once

#include "net/MyObject.h"
#include "ui/widgets/background/MainBackgroundController.h"

namespace kestrova {

/// Owns the game's full-screen background and switches its look. The first one wins.
class BackgroundManager : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(MainBackgroundController, mainBackgroundController)

public:
    /// Null outside the game scene.
    static BackgroundManager* Instance() { return _instance; }

    void ChangeBackgroundColor(BackgroundType type) { mainBackgroundController->SetBackgroundData(type); }

protected:
    void OnCreate() override;
    void Registration() override;

private:
    void ShowLegendLook(bool legend);

    static inline QPointer<BackgroundManager> _instance;
};

/// Puts the background on the stage. It goes with the scene that calls this.
void AddBackground();

} // namespace kestrova
