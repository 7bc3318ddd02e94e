#include "core/Log.h"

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
        sink(level, line);
}

} // namespace kestrova::Log
