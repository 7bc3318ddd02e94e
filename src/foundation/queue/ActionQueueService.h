#pragma once

#include "core/Service.h"
#include "foundation/queue/QueueItem.h"

#include <map>

namespace kestrova {

/// Keeps popups, tutorials and jumps from overlapping: it runs one action at a time, each on its target screen.
class ActionQueueService : public Service<ActionQueueService>
{
public:
    ActionQueueService();

    /// Tells the queue how to find the target of the screen shown, for as long as `owner` lives.
    void SetShownTarget(const QObject* owner, std::function<TargetPanel()> lookup);

    /// Actions that may wait for one screen. A server that pushes without end cannot fill the memory with them.
    static constexpr std::size_t MaxWaiting = 64;

    /// Files the item, unless one with its key waits or runs, or its screen has MaxWaiting waiting. It starts at a
    /// later attempt, never within this call.
    void Enqueue(QueueItem item, int priority);
    /// Starts the next action that may start, if none is running.
    bool TryInvokeNextAction();

    void Pause();
    void Resume();
    /// Forgets the running action, the pause and what waits for a screen. Items for any screen stay.
    void Dispose();
    void DebugQueue() const;

private:
    /// By priority, and within one in the order of arrival.
    using Store = std::multimap<int, QueueItem>;

    void Tick();
    void Invoke(const QueueItem& item);
    std::optional<QueueItem> TryGetQueueItem(TargetPanel target);
    TargetPanel ShownTarget() const;

    std::map<TargetPanel, Store> _storage;
    std::optional<Task<>> _currentAction;
    QString _currentKey;
    /// Whether a full queue has been logged since it last had room.
    bool _fullLogged = false;
    bool _isPaused = false;
    QPointer<const QObject> _lookupOwner;
    std::function<TargetPanel()> _shownTarget;
};

} // namespace kestrova
