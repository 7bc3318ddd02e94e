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
    /// The last free turn is kept for a host that holds none, so that slow hosts which hold turns already never hold
    /// all of them between them.
    static bool HasTurn(const HostBudget& bytes, const QString& host)
    {
        const int turns = bytes.HoldsOf(host);
        return bytes.Holds() < MostAtOnce - (turns > 0 ? 1 : 0) && turns < MostFromOneHost;
    }

    /// Each turn holds its answer's bytes: `host` may hold at most half of the room that the other hosts leave, so
    /// that however many greedy hosts there are, room is left for the pictures of the next one.
    HostBudget bytes{ByteBudget, HostBudget::Share::HalfOfTheRest, &State::HasTurn};
    std::list<Turn*> turns;
    /// The hosts whose answer was taken back, and when, until one of their answers comes in whole, or for a while.
    QHash<QString, Seconds> tookBackFrom;
    /// The hosts one of whose answers came in whole of late, and when, until one of their answers is taken back.
    QHash<QString, Seconds> proven;

    bool IsProven(const QString& host, Seconds now) const
    {
        const auto came = proven.constFind(host);
        return came != proven.cend() && now - came.value() <= TakenBackFor;
    }
    /// Which host's waiter with room goes first: one of a host whose answer came in whole of late, then one of a host
    /// whose answer was not taken back, then one of a host that holds fewer turns, then the one that came first.
    bool GoesBefore(const QString& first, const QString& second) const
    {
        const Seconds now = FrameLoop::Instance()->Time();
        const auto rank = [this, now](const QString& host) {
            return std::tuple(!IsProven(host, now), tookBackFrom.contains(host), bytes.HoldsOf(host));
        };
        return rank(first) < rank(second);
    }
};

PictureFetches::PictureFetches() : _state(std::make_shared<State>())
{
    _state->bytes.SetOrder(
        [weak = std::weak_ptr(_state)](const HostBudget&, const QString& first, const QString& second) {
            const auto state = weak.lock();
            return state && state->GoesBefore(first, second);
        });
}

PictureFetches::Turn::Turn(std::shared_ptr<State> state, QString host, std::shared_ptr<HostBudget::Hold> bytes)
    : _state(std::move(state)), _host(std::move(host)), _bytes(std::move(bytes)), _wanted(_bytes->Bytes())
{
    _state->turns.push_back(this);
}

PictureFetches::Turn::~Turn()
{
    _cancelled.Cancel();
    _state->turns.remove(this);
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
    // What it holds already stays its own, though other hosts have taken room since.
    return bytes <= _bytes->Bytes() || _bytes->Resize(bytes);
}

bool PictureFetches::IsIdle() const
{
    return _state->bytes.Holds() == 0 && _state->bytes.Waiting() == 0;
}

int PictureFetches::Waiting() const
{
    return _state->bytes.Waiting();
}

qint64 PictureFetches::Held() const
{
    return _state->bytes.Held();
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
    // The waiter leaves the queue when its load is cancelled, and when this wait is unwound.
    CancellationSource leave;
    const Subscription cancelled = token.OnCancelled([leave]() mutable { leave.Cancel(); });
    const auto leaveAtEnd = qScopeGuard([&leave, cancelled] {
        cancelled.Cancel();
        leave.Cancel();
    });
    const Task<std::shared_ptr<HostBudget::Hold>> held = state->bytes.Take(host, bytes, leave.Token());
    // A host that holds no turn takes one back from a slow answer when it has waited long; one that holds a turn
    // already is not kept waiting by slow answers alone.
    CancellationSource waited;
    const auto endWaited = qScopeGuard([&waited] { waited.Cancel(); });
    for (Seconds wait = TakeBackAfter; !held.IsDone(); wait = 1s) {
        co_await WhenAny(AsVoid(held), Delay(wait, waited.Token()));
        if (!held.IsDone())
            TakeBackFor(state, host);
    }
    co_return std::make_shared<Turn>(state, host, co_await held);
}

void PictureFetches::TakeBackFor(const std::shared_ptr<State>& state, const QString& host)
{
    const Seconds now = FrameLoop::Instance()->Time();
    // Any number of hosts may come and go: one that trickles on takes one turn back again after a while at most.
    erase_if(state->tookBackFrom, [now](auto taken) { return now - taken.value() > TakenBackFor; });
    if (state->bytes.HoldsOf(host) > 0 || state->tookBackFrom.contains(host))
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
        const int held = state->bytes.HoldsOf(turn->_host);
        const int heldBySlowest = slowest ? state->bytes.HoldsOf(slowest->_host) : 0;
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

} // namespace kestrova
