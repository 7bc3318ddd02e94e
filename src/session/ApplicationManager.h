#pragma once

#include "core/AppLifecycle.h"
#include "platform/ScreenAwake.h"

namespace kestrova {

/// Looks after the application as a whole. It has nothing to save on a pause: preferences are written at every change.
class ApplicationManager : public Service<ApplicationManager>
{
public:
    ApplicationManager()
    {
        AppLifecycle::Instance()->PauseChanged.Subscribe(
            this, [this](bool paused) { ApplicationPauseChanged.Raise(paused); });
        PreventScreenLock();
    }

    static void PreventScreenLock() { ScreenAwake::Instance()->KeepAwake(); }

    Event<bool> ApplicationPauseChanged;
};

} // namespace kestrova
