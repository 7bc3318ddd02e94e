/*
 * Tells taps from drags, both for presses on the area itself and for those on its children, which
 * it watches through the event filter. Both paths run through the press of Control, so the same
 * handlers raise the events.
 */
#include "engine/controls/DragArea.h"

#include "engine/scene/Items.h"

namespace kestrova {

DragArea::DragArea(QQuickItem* parent) : Control(parent)
{
    setFiltersChildMouseEvents(true);
}

void DragArea::OnPress(QPointF point)
{
    setKeepMouseGrab(_axes == (Qt::Horizontal | Qt::Vertical));
    Pressed.Raise(point);
}

void DragArea::OnMove(QPointF point)
{
    const DragGesture gesture{PressPoint(), point};
    if (!_dragging && IsDrag(gesture.Offset())) {
        // Set before the grab: taking the mouse from a child sends it an ungrab, which the filter
        // below would otherwise take for the end of the press.
        _dragging = true;
        grabMouse();
        setKeepMouseGrab(true);
        DragBegan.Raise(gesture);
    }
    if (_dragging)
        Dragged.Raise(gesture);
}

void DragArea::OnRelease(bool completed)
{
    if (std::exchange(_dragging, false))
        DragEnded.Raise({PressPoint(), FingerPoint()});
    else if (completed && !IsDoomed(this) && QLineF(PressPoint(), FingerPoint()).length() <= DragThreshold)
        Tapped.Raise(FingerPoint());
    Released.Raise(FingerPoint());
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!IsPressed())
            BeginPress(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseMove:
        if (!child->keepMouseGrab())
            MovePress(*static_cast<QMouseEvent*>(event));
        return _dragging;
    case QEvent::MouseButtonRelease:
    case QEvent::UngrabMouse:
        // Without a drag the tap is the child's, so the press ends uncompleted and Tapped isn't
        // raised.
        if (!_dragging)
            EndPress(false);
        return false;
    default:
        return false;
    }
}

bool DragArea::IsDrag(QPointF offset) const
{
    // The larger component picks the axis, but the full length is measured: (20, 15) is horizontal
    // and 25 long, just over the threshold of 24.
    const Qt::Orientation axis = std::abs(offset.x()) > std::abs(offset.y()) ? Qt::Horizontal : Qt::Vertical;
    return (_axes & axis) && std::hypot(offset.x(), offset.y()) > DragThreshold;
}

} // namespace kestrova
