/*
 * Eases one carousel button between slots. Place sets it down at once, whereas Shrink and MoveTo
 * step once a frame, each step computed by Approach from the present values, so a new move can
 * pick up wherever a cancelled one stopped.
 */
#include "screens/home/carousel/BtnPanelHomeMidElement.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "screens/home/carousel/CarouselSlot.h"

namespace kestrova {

namespace {

constexpr double ShrunkScale = 0.6;
constexpr double ShrinkSpeedUp = 5;
// How near its target a value snaps to it.
constexpr double ScaleSnap = 0.05;
constexpr double SizeSnap = 0.01;
constexpr double PositionSnap = 2;

double Distance(double from, double to)
{
    return std::abs(to - from);
}

double Distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

double Distance(QSizeF from, QSizeF to)
{
    return std::hypot(to.width() - from.width(), to.height() - from.height());
}

/// This frame's step from `value` toward `target`.
template <class T>
T Approach(T value, T target, double speed, double snap)
{
    // At speed 10, a frame of 20 ms gives a share of 0.2, so 100 left to go becomes 80. Frames of
    // 100 ms or longer are held to 1, which lands on the target instead of overshooting.
    const double share = std::clamp(speed * FrameLoop::Instance()->DeltaTime().count(), 0.0, 1.0);
    const T next = value + (target - value) * share;
    // Shares alone would only creep closer. The loops below test for exact equality, so the target
    // itself has to be returned.
    return Distance(next, target) < snap ? target : next;
}

} // namespace

void BtnPanelHomeMidElement::Place(const CarouselSlot& slot)
{
    setPosition(slot.position());
    setSize(slot.size());
    SetFontSize(slot.FontSize());
    SetPictureIndex(_index);
}

Task<> BtnPanelHomeMidElement::Shrink(double speed, CancellationToken token)
{
    while (scale() != ShrunkScale) {
        setScale(Approach(scale(), ShrunkScale, speed * ShrinkSpeedUp, ScaleSnap));
        co_await NextFrame(token);
    }
}

Task<> BtnPanelHomeMidElement::MoveTo(const CarouselSlot* slot, double speed, CancellationToken token)
{
    const QRectF target(slot->position(), slot->size());
    const double startFontSize = _fontSize;
    QPointF centre = Frame().center();
    const double way = Distance(centre, target.center());

    for (double progress = 0; progress < 1 || size() != target.size() || scale() != 1;) {
        // With a way of 300 and 75 left, progress is 0.75. A button already in place has a way of
        // 0 and must not divide by it. Progress is taken before the step, so one more pass follows
        // arrival and gives the font and opacity their final values.
        progress = way == 0 ? 1 : (way - Distance(centre, target.center())) / way;
        centre = Approach(centre, target.center(), speed, PositionSnap);
        setSize(Approach(size(), target.size(), speed, SizeSnap));
        // The corner is worked out from the centre and the size just set, so resizing does not
        // pull the button off its path.
        setPosition(centre - QPointF(width(), height()) / 2);
        setScale(Approach(scale(), 1.0, speed, ScaleSnap));
        SetFontSize(std::lerp(startFontSize, slot->FontSize(), progress));
        img->setOpacity(0.5 + progress / 2);
        if (progress > 0.5)
            SetPictureIndex(_index);
        co_await NextFrame(token);
    }
}

} // namespace kestrova
