/*
 * Lines the items up by index, then scrolls to the current one at the start and after each step.
 */
#include "ui/widgets/paging/ScrollSnap.h"

namespace kestrova {

void ScrollSnap::LoadTransforms(const QList<QQuickItem*>& items)
{
    _items.clear();
    for (QQuickItem* item : items) {
        // The offset is the item's own width times its index, so items of unequal width would
        // overlap or leave gaps.
        item->setX(item->width() * double(_items.size()));
        _items.append(item);
    }
}

void ScrollSnap::MoveTo(int index)
{
    // An index past either end yields null, as does an item destroyed since, so such a step
    // changes nothing.
    const QQuickItem* item = _items.value(index);
    if (!item)
        return;
    SetCurrentIndex(index);
    scrollRect->ScrollToItem(item);
}

} // namespace kestrova
