/*
 * Wraps Qt's flickable and gives it one main axis. A finger moves the flickable directly, while
 * code goes through Place(); either way the change of contentX or contentY leads to
 * FollowPosition(), which tells the subclass first and the listeners after. A glide of _scroll and
 * a flick exclude each other: ScrollTo() cancels the flick, and a movement of the flickable kills
 * the glide.
 */
#include "engine/controls/ScrollArea.h"

#include <QScopedValueRollback>

#include <private/qquickflickable_p.h>

namespace kestrova {

namespace {
// Qt's own values are meant for pixels, of which a phone's width has far fewer than the canvas has units.
constexpr double TopFlickSpeed = 9000;
constexpr double FlickDeceleration = 4500;
// A usual wheel notch reports 120, which makes 240 units.
constexpr double UnitsPerWheelStep = 2;
constexpr Seconds WheelGlide = 180ms;
} // namespace

ScrollArea::ScrollArea(QQuickItem* parent) : QQuickItem(parent), _flickable(new QQuickFlickable(this))
{
    _flickable->setClip(true);
    _flickable->installEventFilter(this);
    _flickable->setMaximumFlickVelocity(TopFlickSpeed);
    _flickable->setFlickDeceleration(FlickDeceleration);
    connect(_flickable, &QQuickFlickable::contentXChanged, this, &ScrollArea::FollowPosition);
    connect(_flickable, &QQuickFlickable::contentYChanged, this, &ScrollArea::FollowPosition);
    connect(_flickable, &QQuickFlickable::movementStarted, this, [this] { _scroll.Kill(); });
    connect(_flickable, &QQuickFlickable::dragStarted, this, [this] { DragBegan.Raise(); });
    connect(_flickable, &QQuickFlickable::dragEnded, this, [this] { DragEnded.Raise(); });
    connect(_flickable, &QQuickFlickable::movementEnded, this, [this] {
        if (!_placing)
            Settled.Raise();
    });
}

ScrollArea::~ScrollArea()
{
    // The flickable is deleted by the base class, after this class's members are gone; a late
    // signal or event must not reach them.
    _flickable->disconnect(this);
    _flickable->removeEventFilter(this);
}

QQuickItem* ScrollArea::Content() const
{
    return _flickable->contentItem();
}

double ScrollArea::MaxPosition() const
{
    return std::max(0.0, (_horizontal ? _flickable->contentWidth() : _flickable->contentHeight()) - ViewportSize());
}

double ScrollArea::ScrollPosition() const
{
    return _horizontal ? _flickable->contentX() : _flickable->contentY();
}

void ScrollArea::SetScrollPosition(double position)
{
    StopMovement();
    Place(position);
}

double ScrollArea::NormalizedPosition() const
{
    const double end = MaxPosition();
    if (end <= 0)
        return 0;
    // Anything within the last unit counts as the end, so a fraction lost in rounding cannot keep
    // it from being reached: of 400, 399.5 gives 1. Pulled back past the start, it gives 0.
    return ScrollPosition() > end - 1 ? 1 : std::max(0.0, ScrollPosition() / end);
}

Tween ScrollArea::ScrollTo(double position, Seconds duration)
{
    StopMovement();
    // Kept for the wheel, which adds its next step to the target rather than to the position on
    // the way there.
    _scrollTarget = std::clamp(position, 0.0, MaxPosition());
    _scroll = Tween::Value(this, ScrollPosition(), _scrollTarget, duration, [this](double at) { Place(at); });
    return _scroll.SetEase(Ease::OutCubic);
}

void ScrollArea::StopMovement()
{
    // A movementEnded that comes from within this call is not reported as Settled, since code
    // stopped the movement.
    const QScopedValueRollback placing(_placing, true);
    _scroll.Kill();
    _flickable->cancelFlick();
}

bool ScrollArea::IsDragging() const
{
    return _flickable->isDragging();
}

void ScrollArea::Arrange()
{
    _flickable->setSize(size());
    _flickable->setInteractive(_scrollEnabled);
    _flickable->setFlickableDirection(_horizontal ? QQuickFlickable::HorizontalFlick : QQuickFlickable::VerticalFlick);
}

void ScrollArea::SetContentLength(double length)
{
    const double before = MaxPosition();
    _flickable->setContentWidth(_horizontal ? length : width());
    _flickable->setContentHeight(_horizontal ? height() : length);
    // More content puts the end further off, so arriving there counts anew. Less content pulls
    // back a position that lies beyond it: at 900 with a new maximum of 500, it goes to 500.
    if (MaxPosition() > before)
        _atEnd = false;
    else if (MaxPosition() < before && ScrollPosition() > MaxPosition())
        Place(MaxPosition());
}

void ScrollArea::Place(double position)
{
    const QScopedValueRollback placing(_placing, true);
    // std::clamp would let NaN through. The limit is taken at each call, so a running glide
    // respects content that has shrunk meanwhile.
    position = std::isnan(position) ? 0 : std::clamp(position, 0.0, MaxPosition());
    if (position != ScrollPosition())
        _horizontal ? _flickable->setContentX(position) : _flickable->setContentY(position);
}

void ScrollArea::componentComplete()
{
    QQuickItem::componentComplete();
    Arrange();
}

void ScrollArea::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Arrange();
}

bool ScrollArea::eventFilter(QObject*, QEvent* event)
{
    // Returning false leaves the event to the flickable.
    if (event->type() != QEvent::Wheel || !_scrollEnabled || MaxPosition() <= 0)
        return false;
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    const int steps = _horizontal ? turn.x() : turn.y();
    if (steps == 0)
        return false;
    // Quick notches add up: a second one during a glide from 0 to 240 aims for 480, not for 240
    // past wherever the glide is.
    const double from = _scroll.IsActive() ? _scrollTarget : ScrollPosition();
    ScrollTo(from - steps * UnitsPerWheelStep, WheelGlide).OnComplete([this] { Settled.Raise(); });
    event->accept();
    return true;
}

void ScrollArea::FollowPosition()
{
    // Comes before the position is read, so that a length the subclass changes here is already
    // counted.
    OnMoved();
    emit scrolled();
    const double position = NormalizedPosition();
    // Stores the new state and compares it with the old one, so moving about within the end does
    // not raise EndReached again.
    const bool arrived = !std::exchange(_atEnd, position >= 1) && position >= 1;
    Scrolled.Raise(position);
    if (arrived)
        EndReached.Raise();
}

} // namespace kestrova
