#pragma once

#include <QDateTime>

#include <chrono>

namespace kestrova {

using namespace std::chrono_literals;

/// A span of time; `250ms` and `1.5s` convert to it.
using Seconds = std::chrono::duration<double>;

/// The source of all time, so that tests can step it.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Time since the clock was made. It never goes back.
    virtual Seconds Elapsed() const = 0;
    virtual QDateTime UtcNow() const = 0;
};

class SystemClock final : public Clock
{
public:
    Seconds Elapsed() const override { return std::chrono::steady_clock::now() - _start; }
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to.
class SteppedClock final : public Clock
{
public:
    explicit SteppedClock(QDateTime start) : _start(std::move(start)) {}

    void Advance(Seconds span) { _elapsed += std::chrono::round<std::chrono::microseconds>(span); }
    Seconds Elapsed() const override { return _elapsed; }
    QDateTime UtcNow() const override { return _start.addMSecs(_elapsed / 1ms); }

private:
    QDateTime _start;
    std::chrono::microseconds _elapsed{};
};

} // namespace kestrova
