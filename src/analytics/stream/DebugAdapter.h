/*
 * Writes tagged lines to the log when both the build and the configured level allow it. Each
 * logging method asks Writes first.
 */
#pragma once

#include "core/Log.h"

namespace kestrova {

/// A tagged log that drops the lines below its level.
class DebugAdapter
{
public:
    // The order matters, because Writes compares the values. None is the highest, so as a
    // configured level it silences all three methods.
    enum class LogLevel
    {
        Info,
        Warning,
        Error,
        None
    };

    explicit DebugAdapter(LogLevel logLevel) : _logLevel(logLevel) {}

    // With the level Warning, Info is dropped while Warning and Error pass. Outside a development
    // build nothing passes.
    bool Writes(LogLevel level) const { return DevelopmentBuild && level >= _logLevel; }

    void Log(const QString& tag, const QString& message) const
    {
        if (Writes(LogLevel::Info))
            Log::Info(Pattern, tag, message);
    }

    void LogWarning(const QString& tag, const QString& message) const
    {
        if (Writes(LogLevel::Warning))
            Log::Warning(Pattern, tag, message);
    }

    void LogError(const QString& tag, const QString& message) const
    {
        if (Writes(LogLevel::Error))
            Log::Error(Pattern, tag, message);
    }

private:
    static constexpr auto Pattern = "[Harrowfen/{0}] {1}";

    LogLevel _logLevel;
};

} // namespace kestrova
