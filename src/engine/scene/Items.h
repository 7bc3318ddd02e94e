#pragma once

#include "engine/scene/SealedItem.h"

#include <QQuickItem>

// Operations on any item of the scene.
namespace kestrova {

/// Destroys `item` and all below it at the end of the frame. Null, and an item already on its way out, are harmless.
void Destroy(QQuickItem* item);
void DestroyChildren(QQuickItem* parent);
/// Whether `item` is null, or it or an item above it goes at the end of this frame.
bool IsDoomed(const QQuickItem* item);

/// Whether the item itself is switched on; isVisible() also asks the items above it.
bool IsActiveSelf(const QQuickItem* item);

/// Moves `item` under `parent`, which then owns it. With `keepPlace` it stays where it is on screen.
void Reparent(QQuickItem* item, QQuickItem* parent, bool keepPlace = false);
void BringToFront(QQuickItem* item);
/// Whether `item` and all below it are drawn. An item that is not drawn stays visible: it keeps its lifecycle, its
/// layout and its input, which suits what another item wholly covers.
void SetDrawn(QQuickItem* item, bool drawn);
/// Whether neither `item` nor an item above it has been kept from being drawn.
bool IsDrawn(const QQuickItem* item);
void SendToBack(QQuickItem* item);

/// The centre of `item` in the coordinates of `space`, and the way to put it there.
QPointF CentreIn(const QQuickItem* item, const QQuickItem* space);
void SetCentreIn(QQuickItem* item, const QQuickItem* space, QPointF centre);

/// The nearest T above `item`, or null.
template <class T>
T* FindAbove(const QQuickItem* item)
{
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (auto* found = dynamic_cast<T*>(above))
            return found;
    return nullptr;
}

/// Every T at or below `root`, depth first; only the visible ones unless `hiddenToo`.
template <class T>
QList<T*> FindBelow(QQuickItem* root, bool hiddenToo = false)
{
    QList<T*> found;
    if (!hiddenToo && !root->isVisible())
        return found;
    if (auto* match = dynamic_cast<T*>(root))
        found.append(match);
    if (SealedItem::IsOpen(root))
        for (QQuickItem* child : root->childItems())
            found.append(FindBelow<T>(child, hiddenToo));
    return found;
}

} // namespace kestrova
