/*
 * Keeps parts of a scroll view's content with their ids, in the order added, and scrolls to the
 * one that holds a wanted id. Parts have to be registered before an id can be found.
 */
#include "ui/widgets/utility/ScrollBusController.h"

namespace kestrova {

void ScrollBusController::AddScrollDataList(ScrollBusData data)
{
    _scrollBusDataList.append(std::move(data));
}

void ScrollBusController::Redirect(int id)
{
    if (QQuickItem* target = Find(id))
        Redirect(target);
}

QQuickItem* ScrollBusController::Find(int id)
{
    // The parts of a list that was rebuilt must not hide their successors.
    _scrollBusDataList.removeIf([](const ScrollBusData& data) { return IsDoomed(data.item); });
    const auto target = std::ranges::find_if(
        _scrollBusDataList, [id](const ScrollBusData& data) { return data.containedIDs.contains(id); });
    return target != _scrollBusDataList.end() ? target->item.data() : nullptr;
}

void ScrollBusController::Redirect(QQuickItem* item)
{
    // The scroll may outlast this controller, so the callback holds a QPointer and raises the
    // event only if it still exists.
    scrollRect->ScrollToItem(item, 0.5, 1s).SetEase(Ease::OutQuad).OnComplete([self = QPointer(this)] {
        if (self)
            self->Arrived.Raise();
    });
}

} // namespace kestrova
