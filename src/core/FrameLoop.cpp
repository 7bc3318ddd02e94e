/*
 * Drives each frame by draining queues of calls and raising events in a fixed order. Calls wait in
 * lists, or in maps sorted by time, until RunFrame moves them out and runs them. Each queue is
 * moved out before its calls run, so a call that queues another of its kind leaves it for a later
 * frame. AdvanceTime comes first because the events and timed waits use the time it sets.
 */
#include "core/FrameLoop.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace kestrova {

FrameLoop::FrameLoop(const Clock& clock) : _clock(clock), _lastElapsed(clock.Elapsed()) {}

FrameLoop::~FrameLoop()
{
    // Dropping a wait posts its cancellation, so the posted calls go last.
    detail::UnwindAllTasks();
    for (auto* event : {&Updating, &LateUpdating})
        event->Clear();
    _timed.clear();
    _realTimed.clear();
    _nextFrame.clear();
    _endOfFrame.clear();
    // Destroying a call can post another, so this repeats until none appears.
    while (!_posted.empty())
        std::exchange(_posted, {}).clear();
}

void FrameLoop::Start()
{
    _timer = new QTimer(this);
    _timer->setTimerType(Qt::PreciseTimer);
    connect(_timer, &QTimer::timeout, this, &FrameLoop::RunFrame);
    _timer->start(std::chrono::round<std::chrono::milliseconds>(FramePeriod));
}

void FrameLoop::RunFrame()
{
    // A call that runs a nested event loop could let the timer fire again inside a frame.
    if (_inFrame)
        return;
    const QScopedValueRollback inFrame(_inFrame, true);
    AdvanceTime();

    // Taken before anything runs, so a wait added by a posted call or an update handler lasts
    // until the next frame. While suspended, the waits stay queued.
    const Calls waiting = _suspended ? Calls() : std::exchange(_nextFrame, {});
    Run(std::exchange(_posted, {}));
    Starting.Raise();
    if (!_suspended)
        Updating.Raise(_delta);
    Run(waiting);
    Run(TakeDue(_timed, _time));
    Run(TakeDue(_realTimed, RealTime()));
    if (!_suspended)
        LateUpdating.Raise(_delta);
    Run(std::exchange(_endOfFrame, {}));
    Destroying.Raise();
}

void FrameLoop::SetSuspended(bool suspended)
{
    _suspended = suspended;
    // Keeps the pause out of the frame time: resumed at 12.000 s, a frame at 12.010 s gets a delta
    // of 0.010 s.
    _lastElapsed = _clock.Elapsed();
}

void FrameLoop::Post(std::function<void()> call)
{
    _posted.push_back(std::move(call));
}

void FrameLoop::Post(const QObject* owner, std::function<void()> call)
{
    Post([owner = QPointer<const QObject>(owner), call = std::move(call)] {
        if (owner)
            call();
    });
}

void FrameLoop::AtTime(Seconds time, std::function<void()> call)
{
    _timed.emplace(time, std::move(call));
}

void FrameLoop::AtRealTime(Seconds time, std::function<void()> call)
{
    _realTimed.emplace(time, std::move(call));
}

void FrameLoop::AtNextFrame(std::function<void()> call)
{
    _nextFrame.push_back(std::move(call));
}

void FrameLoop::AtEndOfFrame(std::function<void()> call)
{
    _endOfFrame.push_back(std::move(call));
}

void FrameLoop::AdvanceTime()
{
    const Seconds elapsed = _clock.Elapsed();
    _delta = _suspended ? 0s : elapsed - _lastElapsed;
    _lastElapsed = elapsed;
    _time += _delta;
}

// Earliest first; calls with equal times keep the order they were added in.
FrameLoop::Calls FrameLoop::TakeDue(TimedCalls& calls, Seconds now)
{
    // The microsecond forgives the rounding of summed frame times.
    const auto end = calls.upper_bound(now + 1us);
    Calls due;
    for (auto call = calls.begin(); call != end; ++call)
        due.push_back(std::move(call->second));
    calls.erase(calls.begin(), end);
    return due;
}

void FrameLoop::Run(const Calls& calls)
{
    for (const auto& call : calls)
        Guarded(call);
}

} // namespace kestrova
