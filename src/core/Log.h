#pragma once

#include "core/Build.h"
#include "core/Format.h"

#include <chrono>
#include <functional>
#include <optional>

/// The log. Only development builds write it. Patterns are those of Format(). Every line is masked of the secrets
/// known so far (Secrets.h).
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

/// For a line that a peer can make come without end: lets one through per interval, and counts the rest.
class Throttle
{
public:
    explicit Throttle(std::chrono::milliseconds interval = std::chrono::seconds(1)) : _interval(interval) {}

    /// How many lines were held back before this one, or nothing when this one is held back too.
    std::optional<int> Pass();

private:
    std::chrono::milliseconds _interval;
    std::optional<std::chrono::steady_clock::time_point> _last;
    int _held = 0;
};

} // namespace kestrova::Log
