#pragma once

#include "core/Service.h"

namespace kestrova {

/// Keeps the screen from going to sleep.
class ScreenAwake : public Service<ScreenAwake>
{
public:
    /// Holds for the rest of the run; asking again changes nothing.
    virtual void KeepAwake() = 0;
};

} // namespace kestrova
