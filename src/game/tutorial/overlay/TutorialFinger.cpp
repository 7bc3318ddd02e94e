/*
 * Keeps the finger just outside the edge of its target. SetData() stores the target and direction
 * and picks the art, then Place() works out position and turn from the target's present rectangle,
 * so it can be called again whenever the target moves.
 */
#include "game/tutorial/overlay/TutorialFinger.h"

#include "core/Error.h"
#include "game/tutorial/overlay/TutorialGeometry.h"

#include <cmath>
#include <numbers>

namespace kestrova {

void TutorialFinger::SetData(Directions fingerDirection, QQuickItem* targetRect, bool isSwipeFinger)
{
    _fingerDirection = fingerDirection;
    _fingerTargetRect = targetRect;
    SetFingerState(isSwipeFinger ? FingerState::SWIPE : FingerState::CLICK);
    // Without a direction there is nothing to point at, so this overrides the click or swipe art
    // chosen above.
    if (fingerDirection == Directions::None)
        SetFingerState(FingerState::NONE);
    _isReady = true;
    Place();
}

void TutorialFinger::SetFingerState(FingerState fingerState)
{
    switch (fingerState) {
    case FingerState::NONE:
    case FingerState::CLICK:
    case FingerState::SWIPE:
        clickFinger->setVisible(fingerState == FingerState::CLICK);
        swipeFinger->setVisible(fingerState == FingerState::SWIPE);
        return;
    }
    throw Error("Unknown finger state {0}", int(fingerState));
}

void TutorialFinger::Place()
{
    // The overlay calls this on each late update, which can come before SetData() or after the
    // target was destroyed.
    if (!_isReady || !_fingerTargetRect || !parentItem())
        return;
    const QRectF target = _fingerTargetRect->mapRectToItem(parentItem(), _fingerTargetRect->boundingRect());
    const EdgePoint edge = EdgeOf(target, _fingerDirection);
    // For Up the turn is 180 degrees, so `up` becomes (0, 1), downwards on the screen. Stepping
    // back by a stand-off of 20 puts the tip 20 above the target's top edge.
    const double turn = edge.rotation * std::numbers::pi / 180;
    // The tip's up axis, turned, points at the target; the finger steps back along it.
    const QPointF up(std::sin(turn), -std::cos(turn));
    setRotation(edge.rotation);
    setPosition(edge.point - up * standOff);
}

} // namespace kestrova
