#pragma once

#include "core/Event.h"

namespace kestrova {

/// Tells of every error that ended an operation without being caught, after it was logged.
struct UnhandledErrors
{
    static inline Event<std::exception_ptr> Reported;
};

} // namespace kestrova
