/*
 * Passes each line, masked first, to one replaceable process-wide sink; an empty sink drops it.
 */
#include "core/Log.h"

#include "core/Secrets.h"

#include <cstdio>
#include <utility>

namespace kestrova::Log {

namespace {

Sink& CurrentSink()
{
    static Sink sink = [](Level level, const QString& line) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(line));
    };
    return sink;
}

} // namespace

Sink SetSink(Sink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, const QString& line)
{
    if (const Sink& sink = CurrentSink())
        sink(level, Secrets::Masked(line));
}

std::optional<int> Throttle::Pass()
{
    const auto now = std::chrono::steady_clock::now();
    // Held lines don't move _last, so a steady stream still gets through. With a one-second
    // interval, calls at 0, 0.4 and 1.1 s return 0, nothing and 1.
    if (_last && now - *_last < _interval) {
        ++_held;
        return std::nullopt;
    }
    _last = now;
    return std::exchange(_held, 0);
}

} // namespace kestrova::Log
