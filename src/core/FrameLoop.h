#pragma once

#include "core/Clock.h"
#include "core/Event.h"
#include "core/Service.h"

#include <map>

class QTimer;

namespace kestrova {

/// Runs all logic in frames: posted calls, start steps, update (and the waits that are due), late update, end-of-frame
/// waits, destruction. It runs whether or not anything is drawn. Coroutines wait on it through core/Async.h.
class FrameLoop : public Service<FrameLoop>
{
public:
    static constexpr Seconds FramePeriod = 16ms;

    explicit FrameLoop(const Clock& clock);
    ~FrameLoop() override;

    /// Runs frames from Qt's event loop. Tests call RunFrame() instead.
    void Start();
    void RunFrame();

    /// Frame time, which stands still while the application is suspended.
    Seconds Time() const { return _time; }
    Seconds DeltaTime() const { return _delta; }
    Seconds RealTime() const { return _clock.Elapsed(); }
    /// The device's idea of the time; game rules read the server clock instead.
    QDateTime UtcNow() const { return _clock.UtcNow(); }
    void SetSuspended(bool suspended);

    /// Runs `call` at the start of the next frame, after those posted before it.
    void Post(std::function<void()> call);
    /// The same, unless `owner` is gone by then.
    void Post(const QObject* owner, std::function<void()> call);

    // What the waits of core/Async.h are made of; these calls are tied to no owner.
    void AtTime(Seconds time, std::function<void()> call);
    void AtRealTime(Seconds time, std::function<void()> call);
    void AtNextFrame(std::function<void()> call);
    void AtEndOfFrame(std::function<void()> call);

    Event<> Starting;
    Event<Seconds> Updating;
    Event<Seconds> LateUpdating;
    Event<> Destroying;

private:
    using Calls = std::vector<std::function<void()>>;
    using TimedCalls = std::multimap<Seconds, std::function<void()>>;

    void AdvanceTime();
    static Calls TakeDue(TimedCalls& calls, Seconds now);
    static void Run(const Calls& calls);

    const Clock& _clock;
    QTimer* _timer = nullptr;
    Seconds _lastElapsed;
    Seconds _time{};
    Seconds _delta{};
    bool _suspended = false;
    bool _inFrame = false;
    Calls _posted;
    Calls _nextFrame;
    Calls _endOfFrame;
    TimedCalls _timed;
    TimedCalls _realTimed;
};

} // namespace kestrova
