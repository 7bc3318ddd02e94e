#pragma once

#include "platform/ScreenAwake.h"

namespace kestrova {

/// Asks the desktop's screen saver to hold off. It does so until the process leaves the session bus.
class DesktopScreenAwake : public ScreenAwake
{
public:
    void KeepAwake() override;

private:
    bool _hasAsked = false;
};

} // namespace kestrova
