/*
 * Works out where the finger and the dialog stand around a rectangle, as pure functions without
 * state. EdgeOf() gives the anchor on the edge; the overlay adds the result of DialogOffset() to
 * it, and DialogCentre() pushes the sum outwards and keeps it on the screen.
 */
#include "game/tutorial/overlay/TutorialGeometry.h"

#include "core/Error.h"

namespace kestrova {

// For a rectangle at (100, 100) of 50 by 40, Left gives the point (100, 120) and a turn of 90, so
// the upright tip faces right, into the rectangle.
EdgePoint EdgeOf(const QRectF& rect, Directions direction)
{
    const QPointF c = rect.center();
    const double w = rect.width() / 2;
    const double h = rect.height() / 2;
    switch (direction) {
    case Directions::None:
        return {c, 0};
    case Directions::Up:
        return {c + QPointF(0, -h), 180};
    case Directions::UpperLeft:
        return {c + QPointF(-w, -h), 135};
    case Directions::UpperRight:
        return {c + QPointF(w, -h), 225};
    case Directions::Right:
        return {c + QPointF(w, 0), 270};
    case Directions::Left:
        return {c + QPointF(-w, 0), 90};
    case Directions::Bottom:
        return {c + QPointF(0, h), 0};
    case Directions::BottomLeft:
        return {c + QPointF(-w, h), 45};
    case Directions::BottomRight:
        return {c + QPointF(w, h), 315};
    }
    throw Error("No edge for the direction {0}", EnumNumber(direction));
}

// Diagonals push by a full unit on both axes, so they are longer than the straight ones. None has
// no side to push to, so callers must rule it out first.
QPointF PushOf(Directions direction)
{
    switch (direction) {
    case Directions::Up:
        return {0, -1};
    case Directions::UpperLeft:
        return {-1, -1};
    case Directions::UpperRight:
        return {1, -1};
    case Directions::Right:
        return {1, 0};
    case Directions::Left:
        return {-1, 0};
    case Directions::Bottom:
        return {0, 1};
    case Directions::BottomLeft:
        return {-1, 1};
    case Directions::BottomRight:
        return {1, 1};
    case Directions::None:
        break;
    }
    throw Error("A dialog cannot stand in the direction {0}", EnumNumber(direction));
}

QPointF DialogCentre(QPointF anchor, Directions direction, QSizeF size, QSizeF screen, QSizeF spacing)
{
    const QPointF push = PushOf(direction);
    // A dialog too large for the screen makes `low` exceed `high`. std::clamp is undefined then,
    // while this still returns one of the two bounds.
    const auto clamp = [](double value, double low, double high) { return value < low ? low : std::min(value, high); };
    // On a screen of 1000 by 500, the anchor (950, 100) pushed Right goes to x = 1050. A dialog
    // 200 wide with a spacing of 25 is then held at 1000 - 100 - 25 = 875.
    const double x = anchor.x() + screen.width() * 0.1 * push.x();
    const double y = anchor.y() + screen.height() * 0.1 * push.y();
    return {clamp(x, spacing.width() + size.width() / 2, screen.width() - size.width() / 2 - spacing.width()),
            clamp(y, spacing.height() + size.height() / 2, screen.height() - size.height() / 2 - spacing.height())};
}

// On a screen of 1000 by 500, (10, 20) becomes (100, -100): right and up.
QPointF DialogOffset(QPointF percent, QSizeF screen)
{
    return {screen.width() * percent.x() / 100, -screen.height() * percent.y() / 100};
}

} // namespace kestrova
