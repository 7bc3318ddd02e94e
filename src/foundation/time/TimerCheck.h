#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Service.h"
#include "core/Task.h"

namespace kestrova {

/// The server's clock, which every countdown and time rule reads instead of the device's. It starts anew with each
/// connection and after each return from the background, asks every 10 s and counts the seconds in between.
class TimerCheck : public Service<TimerCheck>
{
public:
    static constexpr Seconds SERVER_TIMER_INTERVAL = 10s;

    TimerCheck();

    /// Unix seconds. Absent before the first connection; the device's time from then until the first answer.
    static std::optional<std::int64_t> ServerTime();
    /// The server's time where it is known, else the device's: for a countdown that must run either way.
    static std::int64_t ServerTimeOrDevice();
    static void SetServerTime(std::optional<std::int64_t> time);
    /// True from an answer until the application goes to the background.
    static bool ServerTimeSynced();

    /// Asks at once, and from then on periodically.
    void Start();
    /// Stops asking and counting; the value stays.
    void Stop();

private:
    void OnConnected();
    void OnPauseChanged(bool paused);
    void OnGetServerTime(std::optional<std::int64_t> time, std::optional<std::uint8_t> error);
    Task<> AskPeriodically(CancellationToken token);
    /// Until the answer, or an error answer, to the request in flight.
    Task<> AwaitAnswer(CancellationToken token);

    std::optional<std::int64_t> _time;
    /// The frame time at which `_time` was right, while the clock counts.
    std::optional<Seconds> _countingSince;
    bool _synced = false;
    bool _hasConnected = false;
    CompletionSource<> _request;
    CancellationSource _asking;
};

} // namespace kestrova
