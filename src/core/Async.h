#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Task.h"

// What coroutines wait for. A cancelled token ends a wait at once with OperationCanceled.
namespace kestrova {

/// Waits in frame time, which stands still while the application is suspended.
Task<> Delay(Seconds span, CancellationToken token = {});
Task<> DelayRealTime(Seconds span, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> EndOfFrame(CancellationToken token = {});

/// Asks `condition` now and then once a frame, for as long as `owner` lives.
Task<> WaitUntil(const QObject* owner, std::function<bool()> condition, CancellationToken token = {});

/// The outcome of `task`, or a cancellation as soon as `token` is cancelled. The task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token)
{
    const CompletionSource<T> outcome;
    const Subscription cancellation = token.OnCancelled([outcome] { outcome.SetCancelled(); });
    [](Task<T> awaited, CompletionSource<T> source, Subscription subscription) -> Task<> {
        try {
            co_await awaited;
        } catch (...) {
        }
        subscription.Cancel();
        source.SetFrom(awaited);
    }(task, outcome, cancellation);
    return outcome.GetTask();
}

/// Completes when `task` is done, with whether it succeeded. Its error is logged; a cancellation is not.
template <class T>
Task<bool> Succeeds(Task<T> task)
{
    try {
        co_await task;
        co_return true;
    } catch (...) {
        ReportError(std::current_exception());
        co_return false;
    }
}

/// The same for a failure that is one of the outcomes that the caller expects, such as a refusal of the server: it
/// is logged as a warning after `what`, and not reported as unhandled. A cancellation is not logged. Only an Error is
/// such an outcome: any other exception is a fault of the program and goes on to the caller.
template <class T>
Task<bool> SucceedsElseWarns(Task<T> task, QString what)
{
    try {
        co_await task;
        co_return true;
    } catch (const OperationCanceled&) {
        co_return false;
    } catch (const Error& error) {
        Log::Warning("{0}: {1}", what, AllInnerExceptionMessages(error));
        co_return false;
    }
}

/// `task` without its value.
template <class T>
Task<> AsVoid(Task<T> task)
{
    co_await task;
}

/// Completes when all have succeeded, or with the first error.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Completes with the index of the first to succeed, or with the first error.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... T>
Task<> WhenAll(Task<T>... tasks)
{
    return WhenAll(std::vector<Task<>>{AsVoid(tasks)...});
}

template <class... T>
Task<int> WhenAny(Task<T>... tasks)
{
    return WhenAny(std::vector<Task<>>{AsVoid(tasks)...});
}

/// The outcome of `task`, or a TimeoutError after `limit` of frame time. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, Seconds limit)
{
    if (co_await WhenAny(task, Delay(limit)) == 1)
        throw TimeoutError();
    co_return task.Result();
}

/// Completes at the next raise of `event`, unless `owner` is gone by then.
template <class... Args>
Task<> NextRaise(const QObject* owner, Event<Args...>& event)
{
    const CompletionSource<> raised;
    event.SubscribeOnce(owner, [raised] { raised.SetResult(); });
    return raised.GetTask();
}

} // namespace kestrova
