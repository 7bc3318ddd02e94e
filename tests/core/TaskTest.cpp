/*
 * Checks how coroutine tasks start, wait, fail and end with their owner, and how work on other
 * threads returns to the frame loop. Time is mostly the rig's own: a test advances it or steps
 * frames, then looks at the task and at the captured log. Threads do not follow that clock, so
 * those tests spin frames in real time and hold their jobs at a gate, a promise that the test
 * fulfils when it wants them to go on.
 */
#include "core/OutsideWork.h"
#include "core/TaskState.h"
#include "core/WorkThreads.h"
#include "support/base/CoreRig.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <future>
#include <stdexcept>

namespace kestrova {
namespace {

// Kept by the test, outside the coroutine and its owner, so it can still be read when both are
// gone.
struct Trace
{
    bool resumed = false;
    bool unwound = false;
};

struct Waiter : QObject
{
    Task<int> WaitFor(Task<> task, Trace* trace)
    {
        // The guard fires whenever the coroutine's frame goes, finished or cancelled. Only
        // `resumed` tells the two apart: unwound without resumed means that the wait was cut off.
        const auto guard = qScopeGuard([trace] { trace->unwound = true; });
        co_await task;
        trace->resumed = true;
        co_return 7;
    }

    Task<> DeleteSelf(Trace* trace)
    {
        const auto guard = qScopeGuard([trace] { trace->unwound = true; });
        // The coroutine is still running here, so its frame cannot go along with its owner; it has
        // to last until the next wait. From here on only `trace` may be used, not a member.
        delete this;
        co_await Completed();
        trace->resumed = true;
    }
};

Task<> FailAfter(Seconds delay)
{
    co_await Delay(delay);
    throw Error("broke after {0}", delay.count());
}

using TaskTest = CoreRig;

TEST_F(TaskTest, StartsEagerlyAndServesSeveralAwaiters)
{
    Waiter waiter;
    Trace ready, first, second;
    // The result is read without running a frame: the call itself runs the body through a wait
    // that is already over.
    EXPECT_EQ(waiter.WaitFor(Completed(), &ready).Result(), 7);

    const CompletionSource<> source;
    waiter.WaitFor(source.GetTask(), &first);
    waiter.WaitFor(source.GetTask(), &second);
    EXPECT_TRUE(source.SetResult());
    // The first outcome stands; settling the source a second time changes nothing and returns
    // false.
    EXPECT_FALSE(source.SetCancelled());
    EXPECT_TRUE(first.resumed && second.resumed);
}

TEST_F(TaskTest, OwnersEndUnwindsItsCoroutinesAndCancelsTheirAwaiters)
{
    const CompletionSource<> source;
    Waiter other;
    Trace ofOther;
    // A timer, a source and another owner's coroutine: the wait must be cut off the same way
    // whatever is awaited.
    for (const Task<>& awaited : {Delay(1s), source.GetTask(), AsVoid(other.WaitFor(Delay(1s), &ofOther))}) {
        auto waiter = std::make_unique<Waiter>();
        Trace trace;
        const Task<> outer = AsVoid(waiter->WaitFor(awaited, &trace));
        waiter.reset();
        EXPECT_TRUE(trace.unwound);
        Step();
        EXPECT_TRUE(outer.IsCancelled());
        EXPECT_FALSE(trace.resumed);
    }
    source.SetResult();
    Advance(2s);
    // Losing its awaiter did not cancel the awaited coroutine, which belongs to `other` and runs
    // to its end.
    EXPECT_TRUE(ofOther.resumed);
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(TaskTest, CoroutineThatOutlivesItsOwnerWhileRunningStopsAtItsNextWait)
{
    Trace trace;
    // The task is cancelled as soon as the call returns: although Completed() has nothing to wait
    // for, its co_await is where a coroutine without an owner stops.
    EXPECT_TRUE((new Waiter)->DeleteSelf(&trace).IsCancelled());
    EXPECT_TRUE(trace.unwound);
    EXPECT_FALSE(trace.resumed);
}

TEST_F(TaskTest, DroppedSourceCancelsAndDroppedErrorIsLoggedOnce)
{
    // The source is a temporary and gone at the end of this line, which cancels the task it gave
    // out.
    const Task<> orphan = AsVoid(CompletionSource<int>().GetTask());
    FailAfter(1s);
    // Waiting out these two seconds also passes the first second, when the dropped task above
    // fails. That error is logged, while this one reaches its awaiter and is not.
    EXPECT_THROW(Await(FailAfter(2s)), Error);
    EXPECT_TRUE(orphan.IsCancelled());
    EXPECT_THAT(log, testing::ElementsAre("Unhandled error: broke after 1"));
}

TEST_F(TaskTest, AnErrorMarkedAsLoggedReachesItsAwaiterButIsNotReportedWhenDropped)
{
    {
        const Task<> dropped = FailAfter(1s);
        // Marked while the task is still waiting, before there is an error.
        dropped.MarkErrorLogged();
        Advance(2s);
    }
    const Task<> awaited = FailAfter(1s);
    awaited.MarkErrorLogged();
    EXPECT_THROW(Await(awaited), Error);
    EXPECT_EQ(Logged("Unhandled error"), 0);
}

TEST_F(TaskTest, AnExpectedFailureIsAWarningAndACancellationIsQuiet)
{
    EXPECT_TRUE(Await(SucceedsElseWarns(Delay(1s), "Waiting")));
    EXPECT_FALSE(Await(SucceedsElseWarns(FailAfter(1s), "Failed to fetch")));
    CancellationSource source;
    const Task<bool> cancelled = SucceedsElseWarns(Delay(5s, source.Token()), "Waiting");
    source.Cancel();
    EXPECT_FALSE(Await(cancelled));
    EXPECT_THAT(log, testing::ElementsAre("Failed to fetch: broke after 1"));
    // A fault of the program is no expected outcome: it goes on to the caller.
    const auto fault = []() -> Task<> {
        co_await Delay(1s);
        throw std::out_of_range("index 3 of 2");
    };
    EXPECT_THROW(Await(SucceedsElseWarns(fault(), "Failed to fetch")), std::out_of_range);
}

TEST_F(TaskTest, FrameTimeStandsStillWhileSuspendedButRealTimeDoesNot)
{
    const Task<> inFrames = Delay(10s);
    const Task<> inRealTime = DelayRealTime(10s);
    lifecycle.SetPaused(true);
    // Ten seconds pass while paused, which ends the real-time wait but takes nothing off the frame
    // delay. That one still needs its full ten: 9.9 s are too few, and another 100 ms complete it.
    Advance(10s);
    EXPECT_TRUE(inRealTime.IsDone());
    lifecycle.SetPaused(false);
    Advance(9.9s);
    EXPECT_FALSE(inFrames.IsDone());
    Advance(100ms);
    EXPECT_TRUE(inFrames.Succeeded());
}

TEST_F(TaskTest, RenewingASourceCancelsOnlyEarlierWaits)
{
    CancellationSource source;
    const Task<> earlier = Delay(1s, source.Token());
    const Task<> wrapped = WithCancellation(Delay(1s), source.Token());
    // Renewing cancels the token given out so far and returns a new one, so this wait is untouched
    // by it.
    const Task<> later = Delay(1s, source.Renew());
    EXPECT_TRUE(earlier.IsCancelled() && wrapped.IsCancelled());
    Advance(1s);
    EXPECT_TRUE(later.Succeeded());
}

TEST_F(TaskTest, CombinesTasks)
{
    // The result is the index of the task that ended first: the one-second delay stands at 1.
    EXPECT_EQ(Await(WhenAny(Delay(2s), Delay(1s))), 1);
    EXPECT_EQ(Await(WithTimeout(Completed(3), 1s)), 3);
    EXPECT_THROW(Await(WithTimeout(Delay(2s), 1s)), TimeoutError);
    EXPECT_THROW(Await(WhenAll(Delay(5s), FailAfter(1s)), 2s), Error);

    const Task<> all = WhenAll(Delay(1s), Delay(2s));
    // By 1.5 s the first delay is over and the second is not, so the whole must still be waiting.
    Advance(1.5s);
    EXPECT_FALSE(all.IsDone());
    Await(all);
}

// A screen that closes while it waits leaves the request it waited for; that request's failure has nobody left to
// tell and is only a warning. With nobody that ever waited, it is still reported.
TEST_F(TaskTest, AFailureAfterItsAwaiterWasUnwoundIsAWarning)
{
    Trace trace;
    auto* waiter = new Waiter;
    (void)waiter->WaitFor(FailAfter(2s), &trace);
    Advance(1s);
    // Deleted one second before the request fails, so the failure finds its awaiter already
    // unwound.
    delete waiter;
    EXPECT_TRUE(trace.unwound);
    Advance(2s);
    EXPECT_EQ(Logged("Unhandled error"), 0);
    EXPECT_EQ(Logged("Failed after what waited for it had gone: broke after 2"), 1);

    (void)FailAfter(1s);
    Advance(2s);
    EXPECT_EQ(Logged("Unhandled error"), 1);
}

TEST_F(TaskTest, WaitUntilStopsAskingWhenItsOwnerIsGone)
{
    auto asker = std::make_unique<QObject>();
    // The condition holds a bare pointer to its owner; asked once more after the reset, it would
    // read a deleted object.
    const Task<> wait = WaitUntil(asker.get(), [object = asker.get()] { return !object->objectName().isEmpty(); });
    Frames(2);
    asker.reset();
    Step();
    EXPECT_TRUE(wait.IsCancelled());
}

TEST_F(TaskTest, WorkOffThreadComesBackWithItsValueOrItsError)
{
    EXPECT_EQ(Await(RunOffThread([] { return 42; }), 100ms), 42);
    EXPECT_THROW(Await(RunOffThread([] { throw std::out_of_range("off thread"); })), std::out_of_range);
}

/// Runs frames in real time, the clock standing still, until `condition` holds; false if it does not within 10 s.
bool SpinUntil(FrameLoop& loop, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(10s); !condition() && !deadline.hasExpired();) {
        // Results from other threads need both: the event queue and the loop's own frame.
        QCoreApplication::processEvents();
        loop.RunFrame();
    }
    return condition();
}

TEST_F(TaskTest, CostlyWorkHoldsUpNeitherTheSharedPoolNorWhatComesAfterIt)
{
    std::promise<void> gate;
    const std::shared_future<void> open = gate.get_future().share();
    // Shared with the jobs by value, like the future, since they may still run when this test's
    // locals are gone.
    const auto begun = std::make_shared<std::atomic<int>>(0);
    // As many as the shared pool has threads: on it, they would leave none for the files.
    std::vector<Task<int>> costly;
    for (int index = 0; index < QThreadPool::globalInstance()->maxThreadCount(); ++index) {
        costly.push_back(RunCostlyOffThread([open, begun] {
            ++*begun;
            open.wait();
            return 1;
        }));
    }
    const Task<int> shared = RunOffThread([] { return 2; });
    EXPECT_TRUE(SpinUntil(loop, [&] { return shared.IsDone(); }));
    EXPECT_LE(*begun, 2);

    // Their awaiters are unwound, as when the client ends: what has not begun never does.
    UnwindTasks(nullptr);
    // Opened only after the unwinding. The other way round, freed threads could start waiting jobs
    // before these were dropped, and the count below would pass two.
    gate.set_value();
    const Task<int> after = RunCostlyOffThread([] { return 3; });
    EXPECT_TRUE(SpinUntil(loop, [&] { return after.IsDone(); }));
    EXPECT_EQ(after.Result(), 3);
    EXPECT_LE(*begun, 2);
}

TEST_F(TaskTest, StoppingWorkThreadsWaitsForNone)
{
    std::promise<void> gate;
    const std::shared_future<void> open = gate.get_future().share();
    const auto ran = std::make_shared<std::atomic<int>>(0);
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    auto threads = std::make_unique<WorkThreads>(1);
    threads->Start([open, ran, ended] {
        ++*ran;
        open.wait();
        *ended = true;
    });
    threads->Start([ran] { ++*ran; });
    // The first job must have begun before the stop, or it would be dropped along with the second.
    EXPECT_TRUE(SpinUntil(loop, [&] { return *ran == 1; }));
    // The gate is still closed, so a stop that waited for the running job would hang here.
    EXPECT_TRUE(threads->Stop()) << "one still runs";
    threads.reset();
    gate.set_value();
    EXPECT_TRUE(SpinUntil(loop, [&] { return bool(*ended); }));
    // Gives the second job time to show itself if it had been kept.
    QThread::msleep(50);
    EXPECT_EQ(*ran, 1) << "what waited was dropped";
}

TEST_F(TaskTest, FrameRunsItsPhasesInOrder)
{
    // Subscribed in the reverse of the order expected below, so the phases and not the
    // subscriptions decide it.
    QStringList order;
    loop.Destroying.Subscribe(&owner, [&] { order << "destroy"; });
    EndOfFrame().WhenDone([&] { order << "end"; });
    loop.LateUpdating.Subscribe(&owner, [&] { order << "late"; });
    loop.Updating.Subscribe(&owner, [&] { order << "update"; });
    loop.Starting.Subscribe(&owner, [&] { order << "start"; });
    loop.Post([&] {
        order << "posted";
        // Asked for within a frame, the next frame is the one after it; one Step must not reach
        // this.
        NextFrame().WhenDone([&] { order << "too early"; });
        throw Error("in a posted call");
    });
    Step();
    EXPECT_EQ(order.join(' '), "posted start update late end destroy");
    EXPECT_EQ(Logged("in a posted call"), 1);
}

} // namespace
} // namespace kestrova
