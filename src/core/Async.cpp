/*
 * Turns the frame loop's callbacks into tasks that coroutines can await. Each wait is a completion
 * source that either the loop or the token settles; the combinators watch several tasks and settle
 * one shared source.
 */
#include "core/Async.h"

#include "core/FrameLoop.h"

namespace kestrova {

namespace {

/// A wait that `schedule` arranges with the frame loop.
template <class Schedule>
Task<> ScheduledWait(const CancellationToken& token, Schedule schedule)
{
    const CompletionSource<> done;
    // Cancelling ends the task but does not withdraw the loop's callback, which still runs at its
    // time.
    const Subscription cancellation = token.OnCancelled([done] { done.SetCancelled(); });
    schedule(Require(FrameLoop::Instance(), "The frame loop"), [done, cancellation] {
        // The wait is over, so the token need not hold on to it any longer.
        cancellation.Cancel();
        done.SetResult();
    });
    return done.GetTask();
}

template <class T>
Task<> Watch(Task<> task, CompletionSource<T> outcome, std::function<void()> succeeded)
{
    try {
        co_await task;
    } catch (...) {
        // Fails when another task has settled the outcome already; the late error then stays with
        // this watcher's own task instead of vanishing.
        if (!outcome.SetError(std::current_exception()))
            throw;
        co_return;
    }
    succeeded();
}

Task<> Poll(QPointer<const QObject> owner, std::function<bool()> condition, CancellationToken token)
{
    token.ThrowIfCancelled();
    // The owner is tested first, so a condition that uses it is not called after its end. A
    // condition that holds at once costs no frame.
    while (owner && !condition())
        co_await NextFrame(token);
    if (!owner)
        throw OperationCanceled();
}

} // namespace

Task<> Delay(Seconds span, CancellationToken token)
{
    return ScheduledWait(token, [span](FrameLoop& loop, auto call) { loop.AtTime(loop.Time() + span, call); });
}

Task<> DelayRealTime(Seconds span, CancellationToken token)
{
    return ScheduledWait(token, [span](FrameLoop& loop, auto call) { loop.AtRealTime(loop.RealTime() + span, call); });
}

Task<> NextFrame(CancellationToken token)
{
    return ScheduledWait(token, [](FrameLoop& loop, auto call) { loop.AtNextFrame(call); });
}

Task<> DelayFrames(int frames, CancellationToken token)
{
    for (int frame = 0; frame < frames; ++frame)
        co_await NextFrame(token);
}

Task<> EndOfFrame(CancellationToken token)
{
    return ScheduledWait(token, [](FrameLoop& loop, auto call) { loop.AtEndOfFrame(call); });
}

Task<> WaitUntil(const QObject* owner, std::function<bool()> condition, CancellationToken token)
{
    return Poll(owner, std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    // With no task to watch, nothing would ever complete the source.
    if (tasks.empty())
        return Completed();
    const CompletionSource<> all;
    // Shared, as the watchers outlive this call. Three tasks count 2, 1, 0; a failed one does not
    // count down, so success cannot follow.
    const auto left = std::make_shared<size_t>(tasks.size());
    for (const Task<>& task : tasks) {
        Watch(task, all, [all, left] {
            if (--*left == 0)
                all.SetResult();
        });
    }
    return all.GetTask();
}

Task<int> WhenAny(std::vector<Task<>> tasks)
{
    const CompletionSource<int> first;
    // The index tells the caller who won: in WithTimeout, 1 is the delay. The others run on.
    for (int index = 0; index < std::ssize(tasks); ++index)
        Watch(tasks[index], first, [first, index] { first.SetResult(index); });
    return first.GetTask();
}

} // namespace kestrova
