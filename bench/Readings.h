#pragma once

#include <QByteArray>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// What the benchmark programs read off their own process, and how they hand it to tools/bench.
namespace kestrova::bench {

inline double MillisecondsOf(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// On the clock by which tools/bench notes the start of the process.
inline double WallMs()
{
    return MillisecondsOf(CLOCK_MONOTONIC);
}

inline double ThreadCpuMs()
{
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

inline double StatusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kibibytes;
    return kibibytes / 1024;
}

inline double ResidentMiB()
{
    return StatusMiB("VmRSS:");
}

inline double PeakResidentMiB()
{
    return StatusMiB("VmHWM:");
}

inline void Report(const QByteArray& name, double value)
{
    std::printf("%s %f\n", name.constData(), value);
    std::fflush(stdout);
}

} // namespace kestrova::bench
