#pragma once

#include "core/Cancellation.h"
#include "core/Clock.h"
#include "core/Task.h"
#include "foundation/pictures/HostBudget.h"

#include <QUrl>

#include <list>

namespace kestrova {

/// Picture downloads take turns: a few at a time, and the answers under way within one budget of bytes, so that a
/// screen of pictures from many hosts costs what a few pictures do. The others wait in the order they came. One host
/// never holds every turn nor the whole budget, and the last free turn goes only to a host that holds none, so that
/// slow or greedy ones leave room for the pictures of the others. A host is its name, whatever the port or spelling
/// of its address. A host that holds no turn and has waited for one for a while takes one back from a slow answer
/// under way, which asks again in its turn. A freed or taken-back turn goes first to a proven host, one of whose
/// answers came in whole of late (the game's own is one from its first pictures), so that a proven host is kept waiting
/// for seconds whatever the number of slow hosts. A host not yet tried waits its turn among the untried slow hosts that
/// came before it, about 3 to 4 s for every four of them, as an answer is judged slow only once under way for 3 s.
/// The downloads of one host never pass each other.
class PictureFetches
{
    struct State;

public:
    static constexpr int MostAtOnce = 4;
    static constexpr int MostFromOneHost = MostAtOnce - 1;
    static constexpr qint64 ByteBudget = 16 * 1024 * 1024;
    /// What one host may hold when no other holds any: half of the room that the others leave it.
    static constexpr qint64 MostBytesFromOneHost = ByteBudget / 2;
    /// How long a host that holds no turn waits before it takes one back from an answer that has been under way as
    /// long, and would not come in within as long again at its pace of late, of the host that holds the most turns. A
    /// host whose answer was taken back takes none back itself for a while, so that slow hosts do not take turns from
    /// each other without end, and the waiters of the other hosts go first.
    static constexpr Seconds TakeBackAfter{3};
    /// How long a host whose answer was taken back takes none back itself, unless one of its answers comes in whole;
    /// and how long one whose answer came in whole is proven, unless one of its answers is taken back.
    static constexpr Seconds TakenBackFor{60};

    /// Held by a download from its start until its picture is decoded and stored; its end lets the next one start.
    class Turn
    {
    public:
        /// With `bytes` of the budget held from its start.
        Turn(std::shared_ptr<State> state, QString host, std::shared_ptr<HostBudget::Hold> bytes);
        Turn(const Turn&) = delete;
        ~Turn();

        /// Counts this answer's bytes so far: false, and nothing counted, where its host would then hold more than
        /// its share of the budget.
        bool Holds(qint64 bytes);
        /// The most bytes that Holds was asked for, held or not.
        qint64 Wanted() const { return _wanted; }

        /// For the answer under way: cancelled with `token`, or where a host that waits takes the turn back.
        CancellationToken Download(const CancellationToken& token);
        /// What of the answer has come, and its length where it announces one.
        void Arrives(qint64 received, qint64 announced);
        /// The answer came in whole, and can no longer be taken back.
        void Arrived();
        /// Whether the answer was cut off for a host that waited: it is no failure, and asks again in its turn.
        bool WasTakenBack() const { return _wasTakenBack; }

    private:
        friend PictureFetches;

        std::shared_ptr<State> _state;
        QString _host;
        std::shared_ptr<HostBudget::Hold> _bytes;
        qint64 _wanted = 0;
        CancellationSource _takeBack;
        Subscription _cancelled;
        std::optional<Seconds> _downloadSince;
        qint64 _received = 0;
        qint64 _announced = -1;
        /// What had come by when, at the start of the span that its pace is measured over, and at the last piece.
        std::pair<Seconds, qint64> _paceFrom;
        std::pair<Seconds, qint64> _lastPiece;
        bool _wasTakenBack = false;
    };

    PictureFetches();

    /// Completes when it is the turn of this download from `host`, with room for `bytes` of its answer held from the
    /// start. A cancelled waiter leaves the queue at once.
    Task<std::shared_ptr<Turn>> Take(QString host, CancellationToken token, qint64 bytes = 0) const
    {
        return Wait(_state, std::move(host), bytes, std::move(token));
    }

    /// What the turns count `address`'s host by: its name in lower case without a final dot, or its address in
    /// numbers written one way, an IPv4 address mapped into IPv6 as the IPv4 one.
    static QString HostOf(const QUrl& address);

    int Waiting() const;
    /// The bytes of the budget that the answers under way hold.
    qint64 Held() const;
    /// The bytes that the answers under way have brought.
    qint64 Received() const;
    /// Whether no download holds a turn or waits for one.
    bool IsIdle() const;

private:
    static Task<std::shared_ptr<Turn>> Wait(std::shared_ptr<State> state, QString host, qint64 bytes,
                                            CancellationToken token);
    /// For a waiter of `host` that has waited long: cuts off the answer under way longest of the host that holds the
    /// most turns, where that has been under way as long.
    static void TakeBackFor(const std::shared_ptr<State>& state, const QString& host);

    std::shared_ptr<State> _state;
};

} // namespace kestrova
