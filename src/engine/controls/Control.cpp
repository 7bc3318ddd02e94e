/*
 * Keeps one press at a time for the controls built on it. Mouse events come in through BeginPress,
 * MovePress and EndPress, which turn scene positions into canvas units, hold the pressed state and
 * call the virtual OnPress, OnMove and OnRelease. A release, a lost grab and a change of
 * interactability all end the press by the same way.
 */
#include "engine/controls/Control.h"

#include "engine/scene/Stage.h"

#include <private/qquickaccessibleattached_p.h>

namespace kestrova {

Control::Control(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool Control::contains(const QPointF& point) const
{
    // Half of what is missing is added on each side: an 80 by 40 control gains 20 units left and
    // right and 40 above and below. One without size takes no touches.
    const double extraX = std::max(0.0, MinTouchSize - width()) / 2;
    const double extraY = std::max(0.0, MinTouchSize - height()) / 2;
    return !size().isEmpty() && boundingRect().adjusted(-extraX, -extraY, extraX, extraY).contains(point);
}

void Control::OnInteractableChanged()
{
    EndPress(false);
}

void Control::BeginPress(const QMouseEvent& event)
{
    if (!_interactable)
        return;
    _pressPoint = _fingerPoint = Stage::Instance()->Canvas()->mapFromScene(event.scenePosition());
    _pressed = true;
    emit pressedChanged();
    OnPress(_pressPoint);
}

void Control::MovePress(const QMouseEvent& event)
{
    if (!_pressed)
        return;
    _fingerPoint = Stage::Instance()->Canvas()->mapFromScene(event.scenePosition());
    OnMove(_fingerPoint);
}

void Control::EndPress(bool completed)
{
    // Clearing the flag first makes a second call do nothing, so a release followed by a lost grab
    // calls OnRelease once.
    if (!std::exchange(_pressed, false))
        return;
    setKeepMouseGrab(false);
    emit pressedChanged();
    OnRelease(completed);
}

QPointF Control::ToLocal(QPointF point) const
{
    return mapFromItem(Stage::Instance()->Canvas(), point);
}

void Control::Describe(int role, const QString& name)
{
    if (auto* accessible =
            qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this))) {
        accessible->setRole(QAccessible::Role(role));
        accessible->setName(name);
    }
}

void Control::mousePressEvent(QMouseEvent* event)
{
    if (BelongsToNeighbour(event->position()))
        event->ignore();
    else
        BeginPress(*event);
}

/// A touch target that is larger than its look gives way to the look of the control beside it.
bool Control::BelongsToNeighbour(QPointF point) const
{
    if (boundingRect().contains(point))
        return false;
    // An area over this control's own centre doesn't count. That rules out the control itself,
    // which is among its parent's children, and a larger one lying behind or over it.
    return std::ranges::any_of(parentItem()->childItems(), [&](const QQuickItem* other) {
        const QRectF area = mapRectFromItem(other, other->boundingRect());
        return qobject_cast<const Control*>(other) && other->isVisible() && area.contains(point) &&
               !area.contains(boundingRect().center());
    });
}

} // namespace kestrova
