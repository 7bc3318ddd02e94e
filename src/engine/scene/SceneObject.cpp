/*
 * Runs the lifecycle of scene objects as a state machine: Building, Asleep until first visible,
 * Awake, Ended. BeginTree() takes objects out of Building, and from then on each change of
 * visibility passes through FollowVisibility(), which wakes, shows and hides them. OnStart is left
 * to the Stage's queue and updates to the frame loop. EndTree() must run before the items are
 * deleted, while their overrides can still be called.
 */
#include "engine/scene/SceneObject.h"

#include "core/AppLifecycle.h"
#include "core/FrameLoop.h"
#include "engine/scene/SealedItem.h"
#include "engine/scene/Stage.h"

namespace kestrova {

namespace {

// Guarded pointers, because a step run on one item may delete another that is still in the list.
void CollectChildrenFirst(QQuickItem* item, QList<QPointer<QQuickItem>>& items)
{
    if (SealedItem::IsOpen(item))
        for (QQuickItem* child : item->childItems())
            CollectChildrenFirst(child, items);
    items.append(item);
}

QList<QPointer<QQuickItem>> ChildrenFirst(QQuickItem* root)
{
    QList<QPointer<QQuickItem>> items;
    CollectChildrenFirst(root, items);
    return items;
}

} // namespace

SceneObject::SceneObject(QQuickItem* parent) : QQuickItem(parent) {}

void SceneObject::BeginTree(QQuickItem* root)
{
    QList<QPointer<SceneObject>> fresh;
    for (QQuickItem* item : ChildrenFirst(root))
        if (auto* object = qobject_cast<SceneObject*>(item); object && object->_life == Life::Building)
            fresh.append(object);
    // A step of an earlier object may have deleted this one or begun it already, so both are
    // checked again.
    for (const QPointer<SceneObject>& object : fresh) {
        if (object && object->_life == Life::Building) {
            object->_life = Life::Asleep;
            object->FollowVisibility();
        }
    }
}

void SceneObject::EndTree(QQuickItem* root)
{
    // Hiding the root first gives the visible objects their OnHidden before any of them gets
    // OnDestroy.
    root->setVisible(false);
    for (const QPointer<QQuickItem>& item : ChildrenFirst(root))
        if (auto* object = qobject_cast<SceneObject*>(item))
            object->End();
    // Walked anew, as the steps above may have added or removed items.
    for (QQuickItem* item : ChildrenFirst(root))
        UnwindTasks(item);
}

void SceneObject::SetUpdating(bool updating)
{
    if (!updating) {
        _update.Cancel();
        _lateUpdate.Cancel();
    } else if (!_update.IsActive()) {
        FrameLoop& loop = *FrameLoop::Instance();
        // The subscription outlasts hiding; the check holds updates back until the object is shown
        // and started.
        _update = loop.Updating.Subscribe(this, [this](Seconds delta) {
            if (_shown && _started)
                OnUpdate(delta);
        });
        _lateUpdate = loop.LateUpdating.Subscribe(this, [this](Seconds delta) {
            if (_shown && _started)
                OnLateUpdate(delta);
        });
    }
}

void SceneObject::componentComplete()
{
    QQuickItem::componentComplete();
    // By the time this runs, Templates::Create() has usually begun the object, and the check makes
    // it a no-op.
    FrameLoop::Instance()->Post(this, [this] {
        if (_life == Life::Building)
            BeginTree(this);
    });
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // A parent that Qt is deleting orphans its children, and must not be called back by them.
    if (change == ItemVisibleHasChanged && parentItem())
        FollowVisibility();
}

void SceneObject::FollowVisibility()
{
    if (_life == Life::Asleep && isVisible())
        Wake();
    // While OnCreate runs, changes of visibility are put off. An object that hides itself there
    // returns from Wake() with `_shown` and isVisible() both false, so it gets neither OnShown nor
    // OnHidden.
    if (_life != Life::Awake || _shown == isVisible() || _waking)
        return;
    _shown = isVisible();
    if (_shown && !_started)
        ScheduleStart();
    Guarded([this] { _shown ? OnShown() : OnHidden(); });
}

void SceneObject::Wake()
{
    // Set before OnCreate, so that a nested FollowVisibility() cannot wake the object twice.
    _life = Life::Awake;
    AppLifecycle::Instance()->Quitting.Subscribe(this, [this] {
        if (IsAwake())
            OnQuit();
    });
    _waking = true;
    Guarded([this] { OnCreate(); });
    _waking = false;
}

void SceneObject::ScheduleStart()
{
    Stage::Instance()->ScheduleStart(this, [this] {
        // An object hidden before its turn keeps `_started` false and is queued again when next
        // shown. If that queues it twice, the second run finds `_started` set.
        if (_shown && !std::exchange(_started, true))
            OnStart();
    });
}

void SceneObject::End()
{
    if (IsAwake() && std::exchange(_shown, false))
        Guarded([this] { OnHidden(); });
    // An object still asleep ends without OnDestroy, and a second End() does nothing.
    if (std::exchange(_life, Life::Ended) == Life::Awake)
        Guarded([this] { OnDestroy(); });
}

} // namespace kestrova
