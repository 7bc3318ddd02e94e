#pragma once

#include "core/Event.h"
#include "core/Service.h"

namespace kestrova {

/// What the system tells the application about itself, and the way to end it.
class AppLifecycle : public Service<AppLifecycle>
{
public:
    bool IsQuitting() const { return _quitting; }

    /// Pausing also stops frame time.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Raises Quitting, once; the application ends after the current frame.
    void Quit();

    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> LowMemory;
    Event<> Quitting;

private:
    bool _paused = false;
    bool _focused = true;
    bool _quitting = false;
};

} // namespace kestrova
