#include "foundation/pictures/PictureFetches.h"

#include "core/FrameLoop.h"

#include <QHash>
#include <QHostAddress>
#include <QScopeGuard>

namespace kestrova {

struct PictureFetches::State
{
    struct Waiter
    {
        QString host;
        qint64 bytes;
        CompletionSource<std::shared_ptr<Turn>> turn;
    };

    int running = 0;
    QHash<QString, int> runningAt;
    qint64 held = 0;
    QHash<QString, qint64> heldAt;
    std::list<Waiter> waiting;
    bool isWakePosted = false;

    /// Whether `more` bytes fit beside those held: `host` may hold at most half of the room that the other hosts
    /// leave, so that however many greedy hosts there are, room is left for the pictures of the next one.
    bool Fits(const QString& host, qint64 more) const
    {
        const qint64 own = heldAt.value(host) + more;
        return 2 * own <= ByteBudget - (held - heldAt.value(host));
    }
    /// A download that holds nothing yet needs a byte of room at least. The last free turn is kept for a host that
    /// holds none, so that slow hosts which hold turns already never hold all of them between them.
    bool HasRoom(const QString& host, qint64 bytes) const
    {
        const int turns = runningAt.value(host);
        return running < MostAtOnce - (turns > 0 ? 1 : 0) && turns < MostFromOneHost &&
               Fits(host, std::max<qint64>(bytes, 1));
    }
    bool HasRoom(const Waiter& next) const { return HasRoom(next.host, next.bytes); }
    /// Whether a download from `host` may start before those that wait: when none of them could.
    bool MayStart(const QString& host, qint64 bytes) const
    {
        return HasRoom(host, bytes) &&
               std::ranges::none_of(waiting, [this](const Waiter& next) { return HasRoom(next); });
    }
    void Count(const QString& host, qint64 bytes)
    {
        held += bytes;
        if ((heldAt[host] += bytes) == 0)
            heldAt.remove(host);
    }
};

PictureFetches::PictureFetches() : _state(std::make_shared<State>()) {}

PictureFetches::Turn::Turn(std::shared_ptr<State> state, QString host, qint64 bytes)
    : _state(std::move(state)), _host(std::move(host)), _bytes(bytes), _wanted(bytes)
{
    ++_state->running;
    ++_state->runningAt[_host];
    _state->Count(_host, _bytes);
}

PictureFetches::Turn::~Turn()
{
    --_state->running;
    if (--_state->runningAt[_host] == 0)
        _state->runningAt.remove(_host);
    _state->Count(_host, -_bytes);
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
    _wanted = std::max(_wanted, bytes);
    const qint64 more = std::max<qint64>(bytes - _bytes, 0);
    // What it holds already stays its own, though other hosts have taken room since.
    if (more > 0 && !_state->Fits(_host, more))
        return false;
    _state->Count(_host, more);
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

qint64 PictureFetches::Held() const
{
    return _state->held;
}

QString PictureFetches::HostOf(const QUrl& address)
{
    QString name = address.host(QUrl::FullyEncoded).toLower();
    if (name.endsWith('.'))
        name.chop(1);
    // QUrl writes the shorter and other forms of an IPv4 address one way, but not those of IPv6.
    const QHostAddress numbers(name);
    if (numbers.isNull())
        return name;
    bool isIpv4 = false;
    const quint32 ipv4 = numbers.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4).toString() : numbers.toString();
}

Task<std::shared_ptr<PictureFetches::Turn>> PictureFetches::Wait(std::shared_ptr<State> state, QString host,
                                                                 qint64 bytes, CancellationToken token)
{
    token.ThrowIfCancelled();
    if (state->MayStart(host, bytes))
        co_return std::make_shared<Turn>(state, host, bytes);
    // A waiter is in the queue for as long as its turn has not come; one that is cancelled or unwound leaves it.
    const CompletionSource<std::shared_ptr<Turn>> turn;
    const auto place = state->waiting.insert(state->waiting.end(), {host, bytes, turn});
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
    // In the order they came, past those whose host holds all that it may or whose bytes do not fit yet. Each wake
    // may change the queue, so the search starts over.
    const auto hasRoom = [&state](const State::Waiter& next) { return state->HasRoom(next); };
    for (auto next = std::ranges::find_if(state->waiting, hasRoom); next != state->waiting.end();
         next = std::ranges::find_if(state->waiting, hasRoom)) {
        const State::Waiter waiter = *next;
        state->waiting.erase(next);
        waiter.turn.SetResult(std::make_shared<Turn>(state, waiter.host, waiter.bytes));
    }
}

} // namespace kestrova
