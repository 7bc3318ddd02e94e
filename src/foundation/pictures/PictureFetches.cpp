#include "foundation/pictures/PictureFetches.h"

#include "core/FrameLoop.h"

#include <QHash>
#include <QScopeGuard>

namespace kestrova {

struct PictureFetches::State
{
    struct Waiter
    {
        QString host;
        CompletionSource<std::shared_ptr<Turn>> turn;
    };

    int running = 0;
    QHash<QString, int> runningAt;
    qint64 held = 0;
    std::list<Waiter> waiting;
    bool isWakePosted = false;

    bool HasRoom(const QString& host) const
    {
        return running < MostAtOnce && held < ByteBudget && runningAt.value(host) < MostFromOneHost;
    }
    /// Whether a download from `host` may start before those that wait: when none of them could.
    bool MayStart(const QString& host) const
    {
        return HasRoom(host) &&
               std::ranges::none_of(waiting, [this](const Waiter& next) { return HasRoom(next.host); });
    }
};

PictureFetches::PictureFetches() : _state(std::make_shared<State>()) {}

PictureFetches::Turn::Turn(std::shared_ptr<State> state, QString host)
    : _state(std::move(state)), _host(std::move(host))
{
    ++_state->running;
    ++_state->runningAt[_host];
}

PictureFetches::Turn::~Turn()
{
    --_state->running;
    if (--_state->runningAt[_host] == 0)
        _state->runningAt.remove(_host);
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

Task<std::shared_ptr<PictureFetches::Turn>> PictureFetches::Wait(std::shared_ptr<State> state, QString host,
                                                                 CancellationToken token)
{
    token.ThrowIfCancelled();
    if (state->MayStart(host))
        co_return std::make_shared<Turn>(state, host);
    // A waiter is in the queue for as long as its turn has not come; one that is cancelled or unwound leaves it.
    const CompletionSource<std::shared_ptr<Turn>> turn;
    const auto place = state->waiting.insert(state->waiting.end(), {host, turn});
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
    // In the order they came, past those whose host holds all that it may. Each wake may change the queue, so the
    // search starts over.
    const auto hasRoom = [&state](const State::Waiter& next) { return state->HasRoom(next.host); };
    for (auto next = std::ranges::find_if(state->waiting, hasRoom); next != state->waiting.end();
         next = std::ranges::find_if(state->waiting, hasRoom)) {
        const State::Waiter waiter = *next;
        state->waiting.erase(next);
        waiter.turn.SetResult(std::make_shared<Turn>(state, waiter.host));
    }
}

} // namespace kestrova
