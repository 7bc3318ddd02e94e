#pragma once

#include "game/tutorial/TutorialStep.h"

#include <QRectF>

namespace kestrova {

/// A point on the edge of a rectangle and the turn that makes the finger's tip, which points up, face the rectangle
/// from there. Screen coordinates: y grows downwards and the turn is clockwise, in degrees.
struct EdgePoint
{
    QPointF point;
    double rotation = 0;
};

/// The edge point of `rect` for `direction`. Steps name their directions with y upwards and turns counter-clockwise;
/// this flips both. `None` is the centre. A value outside the enumeration is an Error.
EdgePoint EdgeOf(const QRectF& rect, Directions direction);

/// The way that a dialog is pushed from its anchor, in screen coordinates. `None` and unknown values are an Error.
QPointF PushOf(Directions direction);

/// Where the centre of a dialog of `size` stands: `anchor` pushed by a tenth of the screen in `direction`, then kept
/// `spacing` plus half its size inside `screen`.
QPointF DialogCentre(QPointF anchor, Directions direction, QSizeF size, QSizeF screen, QSizeF spacing);

/// A step's dialog offset, given in percent of the screen with y upwards, in the screen's units with y downwards.
QPointF DialogOffset(QPointF percent, QSizeF screen);

} // namespace kestrova
