/*
 * Polls IsMemoryLow() and raises LowMemory only when a reading turns from not low to low.
 */
#include "platform/MemoryMonitor.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"

namespace kestrova {

MemoryMonitor::MemoryMonitor()
{
    Watch();
}

Task<> MemoryMonitor::Watch()
{
    constexpr Seconds Interval = 15s;
    for (bool wasLow = false;;) {
        // Waiting comes first because the constructor starts Watch() before the derived class's
        // IsMemoryLow() can be called.
        co_await DelayRealTime(Interval);
        const bool isLow = IsMemoryLow();
        if (isLow && !wasLow)
            AppLifecycle::Instance()->LowMemory.Raise();
        wasLow = isLow;
    }
}

} // namespace kestrova
