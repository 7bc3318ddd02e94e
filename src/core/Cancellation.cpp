/*
 * Cancels by setting a flag and raising an event in one state that a source shares with its
 * tokens.
 */
#include "core/Cancellation.h"

namespace kestrova {

void CancellationToken::ThrowIfCancelled() const
{
    if (IsCancelled())
        throw OperationCanceled();
}

Subscription CancellationToken::OnCancelled(std::function<void()> callback) const
{
    if (IsCancelled())
        callback();
    else if (_state)
        return _state->Cancelled.Subscribe(_state.get(), std::move(callback));
    return {};
}

void CancellationSource::Cancel()
{
    // A callback may destroy this source; the local copy keeps the state alive until its event has
    // been cleared.
    const auto state = _state;
    if (std::exchange(state->cancelled, true))
        return;
    state->Cancelled.Raise();
    state->Cancelled.Clear();
}

CancellationToken CancellationSource::Renew()
{
    CancellationSource earlier = std::exchange(*this, {});
    const CancellationToken fresh = Token();
    earlier.Cancel();
    return fresh;
}

} // namespace kestrova
