#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

#include <list>

namespace kestrova {

/// Picture downloads take turns: a few at a time, and the answers under way within one budget of bytes, so that a
/// screen of pictures from many hosts costs what a few pictures do. The others wait in the order they came. One host
/// never holds every turn, so that a slow one keeps a turn free for the pictures of the others.
class PictureFetches
{
    struct State;

public:
    static constexpr int MostAtOnce = 4;
    static constexpr int MostFromOneHost = MostAtOnce - 1;
    static constexpr qint64 ByteBudget = 16 * 1024 * 1024;

    /// Held by a download from its start until its picture is decoded and stored; its end lets the next one start.
    class Turn
    {
    public:
        Turn(std::shared_ptr<State> state, QString host);
        Turn(const Turn&) = delete;
        ~Turn();

        /// Counts this answer's bytes so far: false, and nothing counted, where all answers under way would then
        /// hold more than the budget.
        bool Holds(qint64 bytes);

    private:
        std::shared_ptr<State> _state;
        QString _host;
        qint64 _bytes = 0;
    };

    PictureFetches();

    /// Completes when it is the turn of this download from `host`. A cancelled waiter leaves the queue at once.
    Task<std::shared_ptr<Turn>> Take(QString host, CancellationToken token) const
    {
        return Wait(_state, std::move(host), std::move(token));
    }

    int Waiting() const;
    /// Whether no download holds a turn or waits for one.
    bool IsIdle() const;

private:
    static Task<std::shared_ptr<Turn>> Wait(std::shared_ptr<State> state, QString host, CancellationToken token);
    static void WakeWaiters(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

} // namespace kestrova
