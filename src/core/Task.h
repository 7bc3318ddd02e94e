#pragma once

#include "core/Error.h"
#include "core/TaskState.h"

namespace kestrova {

namespace detail {
template <class T>
class Promise;
}

/// The result of work that is under way. A coroutine returning it starts at once; any number may await it; one that
/// nobody awaits logs its error. A member coroutine of a QObject ends with that object: it is unwound instead of
/// resumed, and its awaiters get OperationCanceled. Pass parameters by value, and never capture in a coroutine lambda.
template <class T = void>
class Task
{
public:
    using promise_type = detail::Promise<T>;
    using Value = T;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->settled; }
    bool Succeeded() const { return IsDone() && !_state->error; }
    bool IsCancelled() const { return IsDone() && _state->cancelled; }
    bool Failed() const { return IsDone() && _state->error && !_state->cancelled; }

    /// The value of a task that is done, or its error, thrown.
    T Result() const
    {
        if (!IsDone())
            throw Error("The task is not done.");
        _state->RethrowError();
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    /// Takes an error of the task as logged where it arose: an awaiter still gets it, but a task that nobody awaits
    /// reports nothing when it goes.
    void MarkErrorLogged() const { _state->observed = true; }

    /// Runs `continuation` when the task is done, whatever its outcome. It is tied to no owner: prefer co_await.
    void WhenDone(std::function<void()> continuation) const { _state->Then(std::move(continuation)); }

private:
    template <class>
    friend class detail::Promise;

    std::shared_ptr<detail::TaskState<T>> _state;
};

/// Completes a task by hand; its awaiters resume within the call. Copies share the task, which is cancelled if the
/// last of them goes without having completed it. The Set functions answer whether they were the first.
template <class T = void>
class CompletionSource
{
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }
    bool IsDone() const { return _producer->state->settled; }

    template <class... Value>
    bool SetResult(Value&&... value) const
    {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        return Complete([&](auto& state) { state.value.emplace(std::forward<Value>(value)...); });
    }

    bool SetError(std::exception_ptr error) const
    {
        return Complete([&](auto& state) { state.Fail(std::move(error)); });
    }

    template <std::derived_from<std::exception> E>
    bool SetError(const E& error) const
    {
        return SetError(std::make_exception_ptr(error));
    }

    bool SetCancelled() const
    {
        return Complete([](auto& state) { state.Cancel(); });
    }

    /// Takes over the outcome of a task that is done.
    bool SetFrom(const Task<T>& done) const
    {
        try {
            if constexpr (std::is_void_v<T>) {
                done.Result();
                return SetResult();
            } else {
                return SetResult(done.Result());
            }
        } catch (...) {
            return SetError(std::current_exception());
        }
    }

private:
    struct Producer
    {
        ~Producer() { detail::Abandon(state); }
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    template <class Fill>
    bool Complete(Fill fill) const
    {
        const auto state = _producer->state;
        if (state->settled)
            return false;
        fill(*state);
        state->Settle();
        return true;
    }

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

/// A task that has already succeeded, for a function that has nothing to wait for.
template <class T>
Task<T> Completed(T value)
{
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

inline Task<> Completed()
{
    const CompletionSource<> source;
    source.SetResult();
    return source.GetTask();
}

namespace detail {

template <class T>
class PromiseResult : public PromiseBase
{
public:
    template <class Value = T>
    void return_value(Value&& value)
    {
        static_cast<TaskState<T>&>(*_state).value.emplace(std::forward<Value>(value));
    }

protected:
    using PromiseBase::PromiseBase;
};

template <>
class PromiseResult<void> : public PromiseBase
{
public:
    void return_void() {}

protected:
    using PromiseBase::PromiseBase;
};

template <class T>
class Promise : public PromiseResult<T>
{
public:
    Promise() : PromiseResult<T>(nullptr, std::make_shared<TaskState<T>>()) {}

    /// Chosen for a member coroutine of a QObject, whose first argument is `*this`.
    template <class Owner, class... Args>
    requires std::is_base_of_v<QObject, Owner>
    explicit Promise(Owner& owner, Args&...) : PromiseResult<T>(&owner, std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskState<T>>(this->_state)); }

    template <class U>
    auto await_transform(Task<U> task)
    {
        struct Awaiter
        {
            bool await_ready() const { return task.IsDone() && !promise.IsOrphaned(); }
            void await_suspend(std::coroutine_handle<> handle) { promise.SuspendUntil(*task._state, handle); }
            U await_resume() const { return task.Result(); }

            PromiseBase& promise;
            Task<U> task;
        };
        return Awaiter{*this, std::move(task)};
    }

    /// Anything that offers GetTask(), such as a completion source or a tween.
    template <class Awaitable>
    requires requires(const Awaitable& awaitable) { awaitable.GetTask(); }
    auto await_transform(const Awaitable& awaitable) { return await_transform(awaitable.GetTask()); }
};

} // namespace detail
} // namespace kestrova
