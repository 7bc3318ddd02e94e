/*
 * Keeps the last known server time together with the frame time at which it held, and adds the
 * frames' progress since then when asked. Connecting and returning from the background restart a
 * loop that sends a request, waits for its answer and pauses before the next. OnGetServerTime()
 * takes the answer, sets the clock counting and releases the loop. Stopping freezes the value
 * instead of dropping it.
 */
#include "foundation/time/TimerCheck.h"

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "foundation/storage/LocalPrefs.h"
#include "net/ServerManager.h"

namespace kestrova {

namespace {

std::int64_t DebugOffset()
{
    constexpr std::int64_t SecondsPerDay = 86'400;
    // A stored day count of 3 moves the clock of a development build 259,200 s ahead.
    return DevelopmentBuild ? LocalPrefs::GetInt(PlayerPrefConstants::DAY_COUNT) * SecondsPerDay : 0;
}

} // namespace

TimerCheck::TimerCheck()
{
    ServerManager::Instance()->RegisterHandler<Opcodes::ServerTime>(this, &TimerCheck::OnGetServerTime);
    ServerManager::Connected.Subscribe(this, &TimerCheck::OnConnected);
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, &TimerCheck::OnPauseChanged);
}

std::optional<std::int64_t> TimerCheck::ServerTime()
{
    const TimerCheck& clock = *Instance();
    // While nothing counts, the value stands still. Otherwise 1000, set at frame time 50 s, reads
    // 1003 at 53.4 s.
    if (!clock._time || !clock._countingSince)
        return clock._time;
    // The microsecond forgives the rounding of summed frame times.
    return *clock._time + static_cast<std::int64_t>((FrameLoop::Instance()->Time() - *clock._countingSince + 1us) / 1s);
}

std::int64_t TimerCheck::ServerTimeOrDevice()
{
    return ServerTime().value_or(FrameLoop::Instance()->UtcNow().toSecsSinceEpoch());
}

void TimerCheck::SetServerTime(std::optional<std::int64_t> time)
{
    TimerCheck& clock = *Instance();
    clock._time = time;
    // A running count starts again from now, or the seconds already counted would be added to the
    // new time as well.
    if (clock._countingSince)
        clock._countingSince = FrameLoop::Instance()->Time();
}

bool TimerCheck::ServerTimeSynced()
{
    return Instance()->_synced;
}

void TimerCheck::Start()
{
    Stop();
    AskPeriodically(_asking.Renew());
}

void TimerCheck::Stop()
{
    // Must come before the reset: ServerTime() needs `_countingSince` to include the seconds
    // counted so far.
    _time = ServerTime();
    _countingSince.reset();
    _asking.Cancel();
}

void TimerCheck::OnConnected()
{
    _hasConnected = true;
    SetServerTime(FrameLoop::Instance()->UtcNow().toSecsSinceEpoch());
    Start();
}

void TimerCheck::OnPauseChanged(bool paused)
{
    // Going to the background leaves the loop alone; Start() replaces it on return.
    if (paused)
        _synced = false;
    else if (_hasConnected)
        Start();
}

void TimerCheck::OnGetServerTime(std::optional<std::int64_t> time, std::optional<std::uint8_t> error)
{
    if (error) {
        Log::Warning("Server Time cant get successfully");
        // No answer: the request ends without one, and the loop asks again after its usual pause.
        _request.SetCancelled();
        return;
    }

    // The first second is counted at once. The limits keep every reader's arithmetic from overflowing.
    if (time)
        time = std::clamp(*time, DateTime::MinUnixSeconds, DateTime::MaxUnixSeconds) + DebugOffset() + 1;
    _time = time;
    _request.SetResult();
    _countingSince = FrameLoop::Instance()->Time();
    _synced = true;
}

Task<> TimerCheck::AskPeriodically(CancellationToken token)
{
    try {
        for (;;) {
            // Renewed before sending, so that the answer completes this request's source and not
            // the previous one.
            _request = {};
            ServerManager::Instance()->Send<Opcodes::ServerTime>({.showLoading = false});
            co_await AwaitAnswer(token);
            co_await Delay(SERVER_TIMER_INTERVAL, token);
        }
    } catch (const OperationCanceled&) {
        Log::Warning("Periodic ServerTime Getter Canceled");
    }
}

Task<> TimerCheck::AwaitAnswer(CancellationToken token)
{
    try {
        co_await WithCancellation(_request.GetTask(), token);
    } catch (const OperationCanceled&) {
        // Two cancellations arrive here. That of `token` ends the loop, while that of the request,
        // made by an error answer, is swallowed so that the loop goes on.
        if (token.IsCancelled())
            throw;
    }
}

} // namespace kestrova
