#include "foundation/pictures/PictureFetches.h"

#include "core/FrameLoop.h"

#include <QScopeGuard>

namespace kestrova {

struct PictureFetches::State
{
    int running = 0;
    qint64 held = 0;
    std::list<CompletionSource<std::shared_ptr<Turn>>> waiting;
    bool isWakePosted = false;

    bool HasRoom() const { return running < MostAtOnce && held < ByteBudget; }
};

PictureFetches::PictureFetches() : _state(std::make_shared<State>()) {}

PictureFetches::Turn::Turn(std::shared_ptr<State> state) : _state(std::move(state))
{
    ++_state->running;
}

PictureFetches::Turn::~Turn()
{
    --_state->running;
    _state->held -= _bytes;
    FrameLoop* const loop = FrameLoop::Instance();
    if (!loop || _state->waiting.empty() || std::exchange(_state->isWakePosted, true))
        return;
    // Not from here: a turn ends as its download unwinds.
    loop->Post([weak = std::weak_ptr(_state)] {
        if (const auto state = weak.lock())
            WakeWaiters(state);
    });
}

bool PictureFetches::Turn::Holds(qint64 bytes)
{
    const qint64 more = std::max<qint64>(bytes - _bytes, 0);
    if (_state->held + more > ByteBudget)
        return false;
    _state->held += more;
    _bytes += more;
    return true;
}

bool PictureFetches::IsIdle() const
{
    return _state->running == 0 && _state->waiting.empty();
}

int PictureFetches::Waiting() const
{
    return int(_state->waiting.size());
}

Task<std::shared_ptr<PictureFetches::Turn>> PictureFetches::Wait(std::shared_ptr<State> state, CancellationToken token)
{
    token.ThrowIfCancelled();
    if (state->HasRoom() && state->waiting.empty())
        co_return std::make_shared<Turn>(state);
    // A waiter is in the queue for as long as its turn has not come; one that is cancelled or unwound leaves it.
    const CompletionSource<std::shared_ptr<Turn>> turn;
    const auto place = state->waiting.insert(state->waiting.end(), turn);
    const auto leave = [state, place, turn] {
        if (!turn.IsDone())
            state->waiting.erase(place);
    };
    const auto leaveAtEnd = qScopeGuard(leave);
    const Subscription cancelled = token.OnCancelled([leave, turn] {
        leave();
        turn.SetCancelled();
    });
    const auto endCancelled = qScopeGuard([cancelled] { cancelled.Cancel(); });
    co_return co_await turn.GetTask();
}

void PictureFetches::WakeWaiters(const std::shared_ptr<State>& state)
{
    state->isWakePosted = false;
    while (state->HasRoom() && !state->waiting.empty()) {
        const CompletionSource<std::shared_ptr<Turn>> next = state->waiting.front();
        state->waiting.pop_front();
        next.SetResult(std::make_shared<Turn>(state));
    }
}

} // namespace kestrova
