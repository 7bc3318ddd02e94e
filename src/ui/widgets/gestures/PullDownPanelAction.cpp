/*
 * Covers a share of the remaining way on each frame, so the panel slows as it nears its rest
 * position.
 */
#include "ui/widgets/gestures/PullDownPanelAction.h"

#include <QLineF>

namespace kestrova {

void PullDownPanelAction::DeActivateAction()
{
    if (isVisible())
        SetUpdating(true);
}

void PullDownPanelAction::OnUpdate(Seconds delta)
{
    // Read before the event is raised, so the item destroyed is the one that was moved.
    QQuickItem* moved = panel ? panel : this;
    const QLineF way(moved->position(), defaultAnchoredPos);
    if (way.isNull()) {
        SetUpdating(false);
        InnerPanelClosed.Raise();
        kestrova::Destroy(moved);
        return;
    }
    // A frame of 20 ms covers 14 * 0.02 = 0.28 of the way; the clamp keeps a long frame from
    // overshooting.
    const QPointF next = way.pointAt(std::clamp(movingMultipier * delta.count(), 0.0, 1.0));
    // Shares of a remainder never add up to the whole, so the last unit is skipped; the next frame
    // then finds no way left and closes.
    moved->setPosition(QLineF(next, defaultAnchoredPos).length() < 1 ? defaultAnchoredPos : next);
}

} // namespace kestrova
