/*
 * Keeps the outcome that a task shares with its awaiters, and a register of unfinished coroutines
 * by owner. A promise enrols its frame when made and withdraws it when destroyed; in between,
 * SuspendUntil parks the coroutine's handle in the frame and leaves a continuation in the awaited
 * state. Settling that state resumes the handle, while unwinding an owner destroys it, and the
 * promise's destructor then cancels its own task through Abandon. The register is a plain static
 * map without a lock, so all of this has to stay on one thread.
 */
#include "core/TaskState.h"

#include "core/Error.h"
#include "core/FrameLoop.h"
#include "core/Log.h"

#include <unordered_map>

namespace kestrova {

// A waiting continuation shares this with the promise, so it can still read `orphaned` after the
// coroutine itself is gone.
struct detail::Frame
{
    const QObject* owner = nullptr;
    std::coroutine_handle<> suspended;
    bool orphaned = false;
};

namespace {

/// The unfinished coroutines of one owner; free coroutines are filed under no owner.
struct OwnedFrames
{
    std::vector<std::shared_ptr<detail::Frame>> frames;
    QMetaObject::Connection ownerDestroyed;
};

std::unordered_map<const QObject*, OwnedFrames>& FramesByOwner()
{
    static std::unordered_map<const QObject*, OwnedFrames> frames;
    return frames;
}

void Enrol(const std::shared_ptr<detail::Frame>& frame)
{
    const QObject* owner = frame->owner;
    const auto [entry, first] = FramesByOwner().try_emplace(owner);
    // Only an owner's first frame connects to its end; Withdraw disconnects with the last one.
    if (first && owner)
        entry->second.ownerDestroyed = QObject::connect(owner, &QObject::destroyed, [owner] { UnwindTasks(owner); });
    entry->second.frames.push_back(frame);
}

void Withdraw(const std::shared_ptr<detail::Frame>& frame)
{
    const auto entry = FramesByOwner().find(frame->owner);
    // During an unwinding the entry is already out of the map when the destroyed promises come
    // here.
    if (entry == FramesByOwner().end())
        return;
    std::erase(entry->second.frames, frame);
    if (entry->second.frames.empty()) {
        QObject::disconnect(entry->second.ownerDestroyed);
        FramesByOwner().erase(entry);
    }
}

} // namespace

void UnwindTasks(const QObject* owner)
{
    // Taken out first, since each destroyed promise calls Withdraw, which would otherwise change
    // the list while it is walked.
    auto entry = FramesByOwner().extract(owner);
    if (!entry)
        return;
    QObject::disconnect(entry.mapped().ownerDestroyed);
    const auto& frames = entry.mapped().frames;
    // All are marked before the first is destroyed, so that a task settled by some local's
    // destructor cannot resume a sibling.
    for (const auto& frame : frames)
        frame->orphaned = true;
    // Callees before their callers. A frame that is running right now goes at its next co_await.
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        if (const auto handle = std::exchange((*frame)->suspended, nullptr))
            handle.destroy();
}

namespace detail {

void UnwindAllTasks()
{
    while (!FramesByOwner().empty())
        UnwindTasks(FramesByOwner().begin()->first);
}

TaskStateBase::~TaskStateBase()
{
    if (!error || observed)
        return;
    if (!letGo) {
        ReportError(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& failure) {
        Log::Warning("Failed after what waited for it had gone: {0}", AllInnerExceptionMessages(failure));
    } catch (...) {
        Log::Warning("Failed after what waited for it had gone");
    }
}

void TaskStateBase::Fail(std::exception_ptr failure)
{
    // Rethrown only to learn its type: OperationCanceled makes the task cancelled rather than
    // failed, though Result() still throws it.
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
        cancelled = true;
    } catch (...) {
    }
    error = std::move(failure);
}

void TaskStateBase::Cancel()
{
    cancelled = true;
    error = std::make_exception_ptr(OperationCanceled());
}

void TaskStateBase::Settle()
{
    // Set before the continuations run, so that one added meanwhile through Then() is called at
    // once instead of joining a list already taken.
    settled = true;
    for (const auto& continuation : std::exchange(continuations, {}))
        Guarded(continuation);
}

void TaskStateBase::Then(std::function<void()> continuation)
{
    if (settled)
        continuation();
    else
        continuations.push_back(std::move(continuation));
}

void TaskStateBase::RethrowError()
{
    observed = true;
    if (error)
        std::rethrow_exception(error);
}

void Abandon(std::shared_ptr<TaskStateBase> state)
{
    if (state->settled)
        return;
    state->Cancel();
    // With nobody waiting it can settle here; without a frame loop the continuations are dropped
    // unrun.
    if (state->continuations.empty())
        state->settled = true;
    else if (FrameLoop* loop = FrameLoop::Instance())
        loop->Post([state] { state->Settle(); });
    else
        state->continuations.clear();
}

PromiseBase::PromiseBase(const QObject* owner, std::shared_ptr<TaskStateBase> state)
    : _state(std::move(state)), _frame(std::make_shared<Frame>(Frame{.owner = owner}))
{
    Enrol(_frame);
}

// Awaiters resume from here, so that the coroutine's locals are gone before they do.
PromiseBase::~PromiseBase()
{
    Withdraw(_frame);
    if (_finished)
        _state->Settle();
    else
        Abandon(_state);
}

std::suspend_never PromiseBase::final_suspend() noexcept
{
    // Reached after an exception too, so a failed coroutine settles with its error; one destroyed
    // while suspended never gets here and is abandoned.
    _finished = true;
    return {};
}

void PromiseBase::unhandled_exception() noexcept
{
    _state->Fail(std::current_exception());
}

bool PromiseBase::IsOrphaned() const
{
    return _frame->orphaned;
}

void PromiseBase::SuspendUntil(TaskStateBase& awaited, std::coroutine_handle<> handle)
{
    // A coroutine that was running while its owner was unwound ends here. Its promise goes with
    // it, so nothing of this object may be touched afterwards.
    if (_frame->orphaned) {
        handle.destroy();
        return;
    }
    _frame->suspended = handle;
    // The continuation lives in the awaited state, which therefore outlives each call of it.
    awaited.continuations.push_back([frame = _frame, state = &awaited] {
        if (frame->orphaned) {
            state->letGo = true;
            return;
        }
        // Cleared before resuming, so that an unwinding during the run finds no handle and only
        // marks the frame.
        if (const auto suspended = std::exchange(frame->suspended, nullptr))
            suspended.resume();
    });
}

} // namespace detail
} // namespace kestrova
