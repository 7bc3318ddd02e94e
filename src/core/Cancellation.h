#pragma once

#include "core/Event.h"

namespace kestrova {

namespace detail {
struct CancellationState : QObject
{
    bool cancelled = false;
    Event<> Cancelled;
};
} // namespace detail

/// Tells work that it is no longer wanted. A default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _state && _state->cancelled; }
    void ThrowIfCancelled() const;
    /// Runs `callback` on cancellation, or at once if that has happened.
    Subscription OnCancelled(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

/// Cancels work that was superseded. An owner's end needs none: its coroutines are unwound anyway.
class CancellationSource
{
public:
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancelled() const { return _state->cancelled; }
    void Cancel();
    /// Cancels the tokens given out so far and returns a fresh one.
    CancellationToken Renew();

private:
    std::shared_ptr<detail::CancellationState> _state = std::make_shared<detail::CancellationState>();
};

} // namespace kestrova
