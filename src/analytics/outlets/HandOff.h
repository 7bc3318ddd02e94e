#pragma once

#include "core/Log.h"

namespace kestrova {

inline void LogFailedHandOff(const QString& eventName, const char* tag)
{
    Log::Warning("!!!ERROR!!!{0}{1}", eventName, tag);
}

/// Runs an outlet's `send` and logs how it went.
template <class Send>
void HandOff(const QString& eventName, const char* tag, Send send)
{
    try {
        send();
        Log::Warning("!!!{0}{1}", eventName, tag);
    } catch (const std::exception&) {
        LogFailedHandOff(eventName, tag);
    }
}

} // namespace kestrova
