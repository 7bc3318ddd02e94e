/*
 * Keeps the application's state and raises an event only when it really changes.
 */
#include "core/AppLifecycle.h"

#include "core/FrameLoop.h"

namespace kestrova {

void AppLifecycle::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    // Comes first, so that listeners find frame time already stopped or running.
    FrameLoop::Instance()->SetSuspended(paused);
    PauseChanged.Raise(paused);
}

void AppLifecycle::SetFocused(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        FocusChanged.Raise(focused);
}

void AppLifecycle::Quit()
{
    if (!std::exchange(_quitting, true))
        Quitting.Raise();
}

} // namespace kestrova
