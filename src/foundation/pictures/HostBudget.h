#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

#include <QString>

#include <functional>
#include <memory>

namespace kestrova {

/// A budget of bytes that hosts share, each within its share, and the queue of what waits for room in it. The waiters
/// of one host go in the order that they came, so that a stream of small ones never holds a large one back; of the
/// hosts, the first that can go goes, or the one that the owner's order puts first. Waiters are woken in a frame of
/// their own rather than from within the release that made room, as what releases may be unwinding, and each waiter
/// woken leaves the queue before it resumes.
class HostBudget
{
    struct State;

public:
    /// What one host may hold.
    enum class Share
    {
        /// Half of the budget, and more as long as the host holds nothing else.
        HalfOrAlone,
        /// Half of the room that the other hosts leave it, so that however many greedy hosts there are, room is left
        /// for the next one.
        HalfOfTheRest,
    };

    /// Bytes of one host, held within the budget while it lives.
    class Hold
    {
    public:
        Hold(std::shared_ptr<State> state, QString host, qint64 bytes);
        Hold(const Hold&) = delete;
        ~Hold();

        qint64 Bytes() const { return _bytes; }
        /// Holds `bytes` from now on: false, and nothing changed, where more would take its host past its share.
        bool Resize(qint64 bytes);

    private:
        std::shared_ptr<State> _state;
        QString _host;
        qint64 _bytes;
    };

    /// What a waiter of `host` needs beside room for its bytes.
    using Condition = std::function<bool(const HostBudget& budget, const QString& host)>;
    /// Whether the first waiter of one host goes before that of another, where both could go.
    using Order = std::function<bool(const HostBudget& budget, const QString& first, const QString& second)>;

    HostBudget(qint64 most, Share share, Condition condition = {});

    /// The order of the hosts, where it is not the order that their waiters came in.
    void SetOrder(Order order);

    /// Completes when `bytes` of `host` fit, at once where they do and nothing waits before them. A waiter needs a
    /// byte of room at least; one that is cancelled leaves the queue at once.
    Task<std::shared_ptr<Hold>> Take(QString host, qint64 bytes, CancellationToken token) const
    {
        return Wait(_state, std::move(host), bytes, std::move(token));
    }

    qint64 Held() const;
    qint64 HeldBy(const QString& host) const;
    /// The holds that live, in all and of one host.
    int Holds() const;
    int HoldsOf(const QString& host) const;
    int Waiting() const;

private:
    explicit HostBudget(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task<std::shared_ptr<Hold>> Wait(std::shared_ptr<State> state, QString host, qint64 bytes,
                                            CancellationToken token);
    static void PostWake(const std::shared_ptr<State>& state);
    static void Wake(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace kestrova
