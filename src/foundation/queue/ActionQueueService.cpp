/*
 * Runs queued actions one at a time, from one store of waiting items per target. Enqueue files an
 * item and starts nothing; TryInvokeNextAction takes the next one and Invoke keeps its task in
 * _currentAction. Tick, called from LateUpdating, sees that task done, clears it and makes the
 * next attempt. While nothing runs, Tick does nothing, so the first item needs a call of
 * TryInvokeNextAction or Resume.
 */
#include "foundation/queue/ActionQueueService.h"

#include "core/FrameLoop.h"
#include "core/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kestrova {

namespace {

// The action is taken by value, so its captures live in this coroutine's frame after the item is
// gone. An exception is reported and `ended` is set all the same: without that, Tick would wait
// for ever.
Task<> RunQueuedAction(std::function<Task<>()> action, CompletionSource<> ended)
{
    try {
        co_await action();
    } catch (...) {
        ReportError(std::current_exception());
    }
    ended.SetResult();
}

} // namespace

ActionQueueService::ActionQueueService()
{
    FrameLoop::Instance()->LateUpdating.Subscribe(this, &ActionQueueService::Tick);
}

void ActionQueueService::SetShownTarget(const QObject* owner, std::function<TargetPanel()> lookup)
{
    _lookupOwner = owner;
    _shownTarget = std::move(lookup);
}

void ActionQueueService::Enqueue(QueueItem item, int priority)
{
    Store& store = _storage[item.target];
    // Items whose owner is gone go first, so that they count neither as duplicates nor towards
    // MaxWaiting.
    std::erase_if(store, [](const auto& entry) { return !entry.second.owner; });
    if (!item.key.isEmpty()) {
        const auto same = [&](const auto& entry) { return entry.second.key == item.key; };
        // A running item has left its store, so its key is compared apart. _currentKey outlives
        // the action, hence the check that the task is not done.
        if ((_currentAction && !_currentAction->IsDone() && _currentKey == item.key) ||
            std::ranges::any_of(store, same))
            return;
    }
    if (store.size() >= MaxWaiting) {
        if (!std::exchange(_fullLogged, true))
            Log::Warning("ActionQueueService: {0} actions wait for {1}; action({2}) and the next are dropped",
                         store.size(), EnumName(item.target), item.name);
        return;
    }
    _fullLogged = false;
    Log::Info("ActionQueueService: Enqueue action({0}) with priority: {1}", item.name, priority);
    // Equal priorities keep their order of arrival: 5, 0, 5 run as 0, the first 5, the second 5.
    store.emplace(priority, std::move(item));
}

bool ActionQueueService::TryInvokeNextAction()
{
    Log::Info("ActionQueueService: TryInvokeNextAction");
    if (_isPaused || (_currentAction && !_currentAction->IsDone()))
        return false;

    // Items for any screen go before the shown screen's, whatever the numbers: 40 for Any starts
    // before 0 for Home.
    std::optional<QueueItem> item = TryGetQueueItem(TargetPanel::Any);
    if (const TargetPanel shown = ShownTarget(); !item && shown != TargetPanel::Any)
        item = TryGetQueueItem(shown);
    if (item)
        Invoke(*item);
    return item.has_value();
}

void ActionQueueService::Pause()
{
    _isPaused = true;
    Log::Info("ActionQueueService: Paused");
}

void ActionQueueService::Resume()
{
    _isPaused = false;
    Log::Info("ActionQueueService: Resumed");
    TryInvokeNextAction();
}

void ActionQueueService::Dispose()
{
    _currentAction.reset();
    _isPaused = false;
    std::erase_if(_storage, [](const auto& entry) { return entry.first != TargetPanel::Any; });
    Log::Info("ActionQueueService: Disposed");
}

void ActionQueueService::DebugQueue() const
{
    QJsonObject content;
    for (const auto& [target, store] : _storage) {
        QJsonArray items;
        for (const auto& [priority, item] : store)
            items.append(QJsonObject{{"action", item.name}, {"priority", priority}});
        content.insert(EnumName(target), items);
    }
    Log::Info("ActionQueueService: QueueContent -{0}", QJsonDocument(content).toJson(QJsonDocument::Compact));
}

void ActionQueueService::Tick()
{
    if (!_currentAction || !_currentAction->IsDone())
        return;
    _currentAction.reset();
    TryInvokeNextAction();
}

void ActionQueueService::Invoke(const QueueItem& item)
{
    Log::Info("ActionQueueService: Invoking action({0})", item.name);
    // The action counts as running from its first line: a screen that it opens makes an attempt of its own.
    const CompletionSource<> ended;
    _currentAction = ended.GetTask();
    _currentKey = item.key;
    RunQueuedAction(item.action, ended);
}

std::optional<QueueItem> ActionQueueService::TryGetQueueItem(TargetPanel target)
{
    Store& store = _storage[target];
    std::erase_if(store, [](const auto& entry) { return !entry.second.owner; });
    const auto front = store.begin();
    if (front == store.end() || (front->second.condition && !front->second.condition()))
        return std::nullopt;
    // The item leaves the store before its action runs.
    return std::move(store.extract(front).mapped());
}

TargetPanel ActionQueueService::ShownTarget() const
{
    // Once the owner is destroyed the lookup is not called.
    return _lookupOwner ? _shownTarget() : TargetPanel::Any;
}

} // namespace kestrova
