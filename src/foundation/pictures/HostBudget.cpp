/*
 * Grants bytes to hosts out of one shared total and queues the requests that do not fit yet. The
 * budget, its holds and its waiting coroutines share one state, which lives until the last of them
 * is gone. A request either gets its hold at once or suspends in the queue; a hold that ends or
 * shrinks, or a waiter that leaves, posts a wake to the frame loop, which then hands out holds
 * until no waiter can go. The state has no lock, so its users belong on one thread.
 */
#include "foundation/pictures/HostBudget.h"

#include "core/FrameLoop.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <list>

namespace kestrova {

struct HostBudget::State
{
    struct Waiter
    {
        QString host;
        qint64 bytes;
        CompletionSource<std::shared_ptr<Hold>> held;
    };

    const qint64 most;
    const Share share;
    const Condition condition;
    Order order;
    qint64 held = 0;
    QHash<QString, qint64> heldBy;
    int holds = 0;
    QHash<QString, int> holdsOf;
    std::list<Waiter> waiting;
    bool isWakePosted = false;

    // With a budget of 100 and 40 held by others, half of the rest lets this host reach 30 in all.
    // Under the other share its first hold may take all 60 left, but once it holds 20 it may reach
    // only 50.
    bool Fits(const QString& host, qint64 more) const
    {
        const qint64 own = heldBy.value(host);
        if (share == Share::HalfOfTheRest)
            return 2 * (own + more) <= most - (held - own);
        return held + more <= most && (own == 0 || own + more <= most / 2);
    }
    // The condition is asked only on a request or a wake, so a change in its answer wakes nobody
    // by itself.
    bool CanGo(const HostBudget& budget, const QString& host, qint64 bytes) const
    {
        return Fits(host, std::max<qint64>(bytes, 1)) && (!condition || condition(budget, host));
    }
    /// The waiter that goes next, of those first of their host that can go, or none.
    std::list<Waiter>::iterator Next(const HostBudget& budget)
    {
        QSet<QString> seen;
        auto next = waiting.end();
        for (auto waiter = waiting.begin(); waiter != waiting.end(); ++waiter) {
            // A later waiter is passed over even if it would fit, which keeps each host's own
            // order.
            if (seen.contains(waiter->host))
                continue;
            seen.insert(waiter->host);
            if (CanGo(budget, waiter->host, waiter->bytes) &&
                (next == waiting.end() || (order && order(budget, waiter->host, next->host))))
                next = waiter;
        }
        return next;
    }
    void Count(const QString& host, qint64 bytes)
    {
        held += bytes;
        // A host at zero is dropped, so the map does not grow with every host ever seen.
        if ((heldBy[host] += bytes) == 0)
            heldBy.remove(host);
    }
};

HostBudget::HostBudget(qint64 most, Share share, Condition condition)
    : _state(std::make_shared<State>(State{most, share, std::move(condition), {}}))
{}

void HostBudget::SetOrder(Order order)
{
    _state->order = std::move(order);
}

HostBudget::Hold::Hold(std::shared_ptr<State> state, QString host, qint64 bytes)
    : _state(std::move(state)), _host(std::move(host)), _bytes(bytes)
{
    _state->Count(_host, _bytes);
    ++_state->holds;
    ++_state->holdsOf[_host];
}

HostBudget::Hold::~Hold()
{
    _state->Count(_host, -_bytes);
    --_state->holds;
    if (--_state->holdsOf[_host] == 0)
        _state->holdsOf.remove(_host);
    PostWake(_state);
}

bool HostBudget::Hold::Resize(qint64 bytes)
{
    const qint64 more = bytes - _bytes;
    // Growth is checked against the share alone and never queues; shrinking always succeeds.
    if (more > 0 && !_state->Fits(_host, more))
        return false;
    _state->Count(_host, more);
    _bytes = bytes;
    if (more < 0)
        PostWake(_state);
    return true;
}

qint64 HostBudget::Held() const
{
    return _state->held;
}

qint64 HostBudget::HeldBy(const QString& host) const
{
    return _state->heldBy.value(host);
}

int HostBudget::Holds() const
{
    return _state->holds;
}

int HostBudget::HoldsOf(const QString& host) const
{
    return _state->holdsOf.value(host);
}

int HostBudget::Waiting() const
{
    return int(_state->waiting.size());
}

Task<std::shared_ptr<HostBudget::Hold>> HostBudget::Wait(std::shared_ptr<State> state, QString host, qint64 bytes,
                                                         CancellationToken token)
{
    token.ThrowIfCancelled();
    const HostBudget budget(state);
    const bool isHostWaiting =
        std::ranges::any_of(state->waiting, [&host](const State::Waiter& waiter) { return waiter.host == host; });
    // A newcomer that fits still queues if some waiter could go now, as that one's wake may only
    // be posted yet.
    if (!isHostWaiting && state->CanGo(budget, host, bytes) && state->Next(budget) == state->waiting.end())
        co_return std::make_shared<Hold>(state, host, bytes);
    // A waiter is in the queue for as long as it has not been woken; one that is cancelled or unwound leaves it, and
    // those of its host behind it may go.
    const CompletionSource<std::shared_ptr<Hold>> held;
    const auto place = state->waiting.insert(state->waiting.end(), {host, bytes, held});
    const auto leave = [state, place, held] {
        // Once done, the entry is already erased and `place` no longer valid.
        if (held.IsDone())
            return;
        state->waiting.erase(place);
        PostWake(state);
    };
    const auto leaveAtEnd = qScopeGuard(leave);
    const Subscription cancelled = token.OnCancelled([leave, held] {
        // Leaving comes first: after the cancellation is set, `leave` would return early and keep
        // the entry queued.
        leave();
        held.SetCancelled();
    });
    const auto endCancelled = qScopeGuard([cancelled] { cancelled.Cancel(); });
    co_return co_await held.GetTask();
}

void HostBudget::PostWake(const std::shared_ptr<State>& state)
{
    FrameLoop* const loop = FrameLoop::Instance();
    // The flag is set last, only when a wake is really posted, so many releases share one.
    if (!loop || state->waiting.empty() || std::exchange(state->isWakePosted, true))
        return;
    loop->Post([weak = std::weak_ptr(state)] {
        if (const auto alive = weak.lock())
            Wake(alive);
    });
}

void HostBudget::Wake(const std::shared_ptr<State>& state)
{
    state->isWakePosted = false;
    // A woken waiter resumes at once and may release, take or leave: it is out of the queue first, and the search
    // starts over after each.
    const HostBudget budget(state);
    for (auto next = state->Next(budget); next != state->waiting.end(); next = state->Next(budget)) {
        const State::Waiter waiter = *next;
        state->waiting.erase(next);
        // The hold counts its bytes before the waiter resumes, so the next search sees them taken.
        waiter.held.SetResult(std::make_shared<Hold>(state, waiter.host, waiter.bytes));
    }
}

} // namespace kestrova
