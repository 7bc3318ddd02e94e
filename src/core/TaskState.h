#pragma once

#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace kestrova {

/// Unwinds the suspended coroutines of `owner`; their awaiters see a cancellation in the next frame. It happens by
/// itself at the owner's end, but calling it before `delete` lets their locals still see a whole object.
void UnwindTasks(const QObject* owner);

namespace detail {

void UnwindAllTasks();

/// The outcome that a task's producer and its awaiters share.
struct TaskStateBase
{
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    ~TaskStateBase();

    void Fail(std::exception_ptr failure);
    void Cancel();
    void Settle();
    void Then(std::function<void()> continuation);
    void RethrowError();

    bool settled = false;
    bool cancelled = false;
    bool observed = false;
    /// An awaiter was unwound with its owner while it waited: a failure that nobody else takes is no fault then, as
    /// what asked for it is gone.
    bool letGo = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct TaskState : TaskStateBase
{
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Cancels a task whose producer is gone: in the next frame, since this is called from destructors.
void Abandon(std::shared_ptr<TaskStateBase> state);

struct Frame;

/// What the promises of all result types share: the tie to an owner, and suspending.
class PromiseBase
{
public:
    PromiseBase(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() noexcept;

    bool IsOrphaned() const;
    void SuspendUntil(TaskStateBase& awaited, std::coroutine_handle<> handle);

protected:
    PromiseBase(const QObject* owner, std::shared_ptr<TaskStateBase> state);
    ~PromiseBase();

    std::shared_ptr<TaskStateBase> _state;

private:
    std::shared_ptr<Frame> _frame;
    bool _finished = false;
};

} // namespace detail
} // namespace kestrova
