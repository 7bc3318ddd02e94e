/*
 * Destroys, moves, stacks and hides items of the scene. Destruction is only noted here: the Stage
 * keeps the list and deletes later, so an item stays usable until then. Visibility and drawing are
 * separate flags, read from Qt's private item data.
 */
#include "engine/scene/Items.h"

#include "engine/scene/Stage.h"

#include <private/qquickitem_p.h>

namespace kestrova {

void Destroy(QQuickItem* item)
{
    if (Stage* stage = Stage::Instance(); stage && item)
        stage->Doom(item);
}

void DestroyChildren(QQuickItem* parent)
{
    for (QQuickItem* child : parent->childItems())
        Destroy(child);
}

bool IsDoomed(const QQuickItem* item)
{
    // Without a stage every item counts as doomed.
    return !item || !Stage::Instance() || Stage::Instance()->IsDoomed(item);
}

bool IsActiveSelf(const QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->explicitVisible;
}

void Reparent(QQuickItem* item, QQuickItem* parent, bool keepPlace)
{
    // Measured before the move, since the new parent changes what the item's position means.
    const QPointF centre = CentreIn(item, parent);
    item->setParentItem(parent);
    item->setParent(parent);
    if (keepPlace)
        SetCentreIn(item, parent, centre);
}

void BringToFront(QQuickItem* item)
{
    // The last child is drawn on top. An item cannot be stacked after itself, hence the
    // comparison.
    if (const QQuickItem* parent = item->parentItem(); parent && parent->childItems().last() != item)
        item->stackAfter(parent->childItems().last());
}

void SetDrawn(QQuickItem* item, bool drawn)
{
    QQuickItemPrivate::get(item)->setCulled(!drawn);
}

bool IsDrawn(const QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (QQuickItemPrivate::get(item)->culled)
            return false;
    return true;
}

void SendToBack(QQuickItem* item)
{
    if (const QQuickItem* parent = item->parentItem(); parent && parent->childItems().first() != item)
        item->stackBefore(parent->childItems().first());
}

QPointF CentreIn(const QQuickItem* item, const QQuickItem* space)
{
    return item->mapToItem(space, QPointF(item->width() / 2, item->height() / 2));
}

void SetCentreIn(QQuickItem* item, const QQuickItem* space, QPointF centre)
{
    const QQuickItem* parent = item->parentItem();
    // Shifts the item by the gap between the wanted and the present centre, both in its parent's
    // coordinates. At (100, 50) with its centre at (150, 75), a wanted centre of (200, 75) moves
    // it to (150, 50).
    item->setPosition(item->position() + space->mapToItem(parent, centre) - CentreIn(item, parent));
}

} // namespace kestrova
