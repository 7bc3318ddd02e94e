#pragma once

#include "engine/controls/Control.h"

namespace kestrova {

/// Where a drag began and where the finger is, in canvas units.
struct DragGesture
{
    QPointF start;
    QPointF point;

    QPointF Offset() const { return point - start; }
};

/// Reports taps and drags. Buttons inside it keep their taps; a drag that begins on one is the area's.
class DragArea : public Control
{
    Q_OBJECT
    QML_ELEMENT
    /// `Qt.Horizontal` or `Qt.Vertical` leaves drags along the other axis to a scroll view around it.
    STATE(int, axes, Axes, Qt::Horizontal | Qt::Vertical)

public:
    explicit DragArea(QQuickItem* parent = nullptr);

    bool IsDragging() const { return _dragging; }

    Event<QPointF> Pressed;
    Event<DragGesture> DragBegan;
    Event<DragGesture> Dragged;
    /// Follows every DragBegan, even when the area is hidden or switched off on the way.
    Event<DragGesture> DragEnded;
    Event<QPointF> Tapped;
    /// Ends every press, last of all.
    Event<QPointF> Released;

protected:
    void OnPress(QPointF point) override;
    void OnMove(QPointF point) override;
    void OnRelease(bool completed) override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    bool IsDrag(QPointF offset) const;

    bool _dragging = false;
};

} // namespace kestrova
