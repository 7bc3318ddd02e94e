#pragma once

#include "core/Build.h"
#include "core/Format.h"

#include <functional>

/// The log. Only development builds write it. Patterns are those of Format().
namespace kestrova::Log {

enum class Level
{
    Info,
    Warning,
    Error
};

using Sink = std::function<void(Level, const QString& line)>;

/// Sends the lines to `sink` and returns the one before it. The first sink writes to standard error.
Sink SetSink(Sink sink);
void Write(Level level, const QString& line);

template <class... Args>
void Info(const QString& pattern, const Args&... args)
{
    if constexpr (DevelopmentBuild)
        Write(Level::Info, Format(pattern, args...));
}

template <class... Args>
void Warning(const QString& pattern, const Args&... args)
{
    if constexpr (DevelopmentBuild)
        Write(Level::Warning, Format(pattern, args...));
}

template <class... Args>
void Error(const QString& pattern, const Args&... args)
{
    if constexpr (DevelopmentBuild)
        Write(Level::Error, Format(pattern, args...));
}

} // namespace kestrova::Log
