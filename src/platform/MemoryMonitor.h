#pragma once

#include "core/Service.h"
#include "core/Task.h"

namespace kestrova {

/// Raises AppLifecycle::LowMemory each time the system begins to run short of memory.
class MemoryMonitor : public Service<MemoryMonitor>
{
public:
    MemoryMonitor();

private:
    virtual bool IsMemoryLow() const = 0;
    Task<> Watch();
};

} // namespace kestrova
