#pragma once

#include "platform/MemoryMonitor.h"
#include "platform/desktop/LinuxSystem.h"

namespace kestrova {

/// Takes memory as low when the kernel has little left to hand out.
class DesktopMemoryMonitor : public MemoryMonitor
{
    static constexpr int LowMegabytes = 200;

    bool IsMemoryLow() const override
    {
        const int available = LinuxSystem::MemoryMegabytes("MemAvailable");
        return available > 0 && available < LowMegabytes;
    }
};

} // namespace kestrova
