#include "foundation/pictures/PictureFetches.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"

#include <QHash>
#include <QHostAddress>
#include <QScopeGuard>

#include <tuple>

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
    std::list<Turn*> turns;
    /// The hosts whose answer was taken back, and when, until one of their answers comes in whole, or for a while.
    QHash<QString, Seconds> tookBackFrom;
    /// The hosts one of whose answers came in whole of late, and when, until one of their answers is taken back.
    QHash<QString, Seconds> proven;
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
    bool IsProven(const QString& host, Seconds now) const
    {
        const auto came = proven.constFind(host);
        return came != proven.cend() && now - came.value() <= TakenBackFor;
    }
    /// Which waiter with room goes first: one of a host whose answer came in whole of late, then one of a host whose
    /// answer was not taken back, then one of a host that holds fewer turns, then the one that came first.
    std::list<Waiter>::iterator Next()
    {
        const Seconds now = FrameLoop::Instance()->Time();
        const auto rank = [this, now](const Waiter& waiter) {
            return std::tuple(!IsProven(waiter.host, now), tookBackFrom.contains(waiter.host),
                              runningAt.value(waiter.host));
        };
        auto next = waiting.end();
        for (auto waiter = waiting.begin(); waiter != waiting.end(); ++waiter) {
            if (HasRoom(*waiter) && (next == waiting.end() || rank(*waiter) < rank(*next)))
                next = waiter;
        }
        return next;
    }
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
    _state->turns.push_back(this);
}

PictureFetches::Turn::~Turn()
{
    _cancelled.Cancel();
    _state->turns.remove(this);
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

CancellationToken PictureFetches::Turn::Download(const CancellationToken& token)
{
    _cancelled.Cancel();
    _cancelled = token.OnCancelled([takeBack = _takeBack]() mutable { takeBack.Cancel(); });
    _downloadSince = FrameLoop::Instance()->Time();
    _paceFrom = _lastPiece = {*_downloadSince, 0};
    return _takeBack.Token();
}

void PictureFetches::Turn::Arrives(qint64 received, qint64 announced)
{
    _received = std::max(_received, received);
    if (announced > 0)
        _announced = announced;
    // The span begins a piece before the last few seconds, so that an answer that brought most of itself at once and
    // then trickles is measured by its trickle.
    const Seconds now = FrameLoop::Instance()->Time();
    if (now - _paceFrom.first >= TakeBackAfter)
        _paceFrom = _lastPiece;
    _lastPiece = {now, _received};
}

void PictureFetches::Turn::Arrived()
{
    _downloadSince.reset();
    _state->tookBackFrom.remove(_host);
    const Seconds now = FrameLoop::Instance()->Time();
    erase_if(_state->proven, [now](auto came) { return now - came.value() > TakenBackFor; });
    _state->proven.insert(_host, now);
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

qint64 PictureFetches::Received() const
{
    qint64 received = 0;
    for (const Turn* turn : _state->turns)
        received += turn->_received;
    return received;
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
    // A host that holds no turn takes one back from a slow answer when it has waited long; one that holds a turn
    // already is not kept waiting by slow answers alone.
    CancellationSource waited;
    const auto endWaited = qScopeGuard([&waited] { waited.Cancel(); });
    for (Seconds wait = TakeBackAfter; !turn.IsDone(); wait = 1s) {
        co_await WhenAny(AsVoid(turn.GetTask()), Delay(wait, waited.Token()));
        if (!turn.IsDone())
            TakeBackFor(state, host);
    }
    co_return co_await turn.GetTask();
}

void PictureFetches::TakeBackFor(const std::shared_ptr<State>& state, const QString& host)
{
    const Seconds now = FrameLoop::Instance()->Time();
    // Any number of hosts may come and go: one that trickles on takes one turn back again after a while at most.
    erase_if(state->tookBackFrom, [now](auto taken) { return now - taken.value() > TakenBackFor; });
    if (state->runningAt.contains(host) || state->tookBackFrom.contains(host))
        return;
    Turn* slowest = nullptr;
    // One that announced its length and would come in soon at its pace of late is not slow, only large.
    const auto isSlow = [now](const Turn& turn) {
        if (!turn._downloadSince || now - *turn._downloadSince < TakeBackAfter)
            return false;
        const auto [since, before] = turn._paceFrom;
        const double left = double(turn._announced - turn._received);
        return turn._announced < 0 ||
               left * (now - since).count() > double(turn._received - before) * TakeBackAfter.count();
    };
    for (Turn* turn : state->turns) {
        if (!isSlow(*turn))
            continue;
        const int held = state->runningAt.value(turn->_host);
        const int heldBySlowest = slowest ? state->runningAt.value(slowest->_host) : 0;
        if (!slowest || held > heldBySlowest ||
            (held == heldBySlowest && *turn->_downloadSince < *slowest->_downloadSince))
            slowest = turn;
    }
    if (!slowest)
        return;
    slowest->_downloadSince.reset();
    slowest->_wasTakenBack = true;
    state->tookBackFrom.insert(slowest->_host, now);
    state->proven.remove(slowest->_host);
    Log::Info("[PictureFetches] A slow answer from {0} gives its turn back to {1}", slowest->_host, host);
    slowest->_takeBack.Cancel();
}

void PictureFetches::WakeWaiters(const std::shared_ptr<State>& state)
{
    state->isWakePosted = false;
    // Past those whose host holds all that it may or whose bytes do not fit yet, see Next. Each wake may change the
    // queue, so the search starts over.
    for (auto next = state->Next(); next != state->waiting.end(); next = state->Next()) {
        const State::Waiter waiter = *next;
        state->waiting.erase(next);
        waiter.turn.SetResult(std::make_shared<Turn>(state, waiter.host, waiter.bytes));
    }
}

} // namespace kestrova
