/*
 * Lays out one step over the screen and decides which presses count as its tap. SetPositions()
 * stores the step, waits a frame and starts the updates, in which OnLateUpdate() keeps shade,
 * finger and dialog on their moving targets. Presses take two stages: contains() lets some fall
 * through to the control below, and OnPress() judges the rest and raises Clicked. Both measure
 * against FingerHole(), the last of the shade's holes.
 */
#include "game/tutorial/overlay/TutorialMask.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "game/tutorial/overlay/TutorialGeometry.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace kestrova {

namespace {

/// Inside a hole: its left and bottom borders belong to it, its right and top borders do not.
bool InHole(const QRectF& hole, QPointF point)
{
    // The strict comparisons on opposite sides also mean that an empty hole contains no point.
    return point.x() >= hole.left() && point.x() < hole.right() && point.y() > hole.top() && point.y() <= hole.bottom();
}

} // namespace

void TutorialMask::Initialize()
{
    InnerPanel::Initialize();
    _screenSize = size();
    // Taken before MaskClose() can set it to 0, as MaskOpenAnimationAsync() fades back to this
    // value.
    _shadeOpacity = backgroundScreen->opacity();
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setOpacity(0);
    dialogObject->setVisible(false);
    fingerObject->SetFingerState(TutorialFinger::FingerState::NONE);
}

Task<> TutorialMask::SetPositions(StepData step)
{
    // Leaving before the fade keeps the opacity at 0, and with no step set OnPress() ignores
    // presses.
    if (!step.masks)
        co_return;
    Tween::Fade(this, 1, Seconds(0.5));
    _stepData = std::move(step);
    _hasStep = true;
    // The list is read from the member because `step` has been moved from.
    backgroundScreen->SetTargets(*_stepData.masks);

    // Items may get their final places only in the coming frame, so size and holes are read again
    // after it.
    co_await NextFrame();
    _screenSize = size();
    backgroundScreen->Follow();
    if (const auto hole = FingerHole()) {
        QQuickItem* target = _stepData.fingerMask ? _stepData.fingerMask.data() : _stepData.masks->last().data();
        fingerObject->SetData(_stepData.fingerDirection, target, _stepData.IsSwipeFinger);
    }
    // Only a real direction sets _dialogShown, which keeps None away from PushOf(), where it would
    // throw.
    if (_stepData.dialogDirection && *_stepData.dialogDirection != Directions::None) {
        _dialogDirection = *_stepData.dialogDirection;
        _dialogOffset = DialogOffset(_stepData.dialogOffset, _screenSize);
        dialogObject->setVisible(true);
        _dialogShown = true;
        if (!_stepData.text.isEmpty())
            dialogObject->SetText(Language::GetValue(_stepData.text));
    }
    SetUpdating(true);
    // Places the finger and the dialog at once, without waiting for the next update.
    OnLateUpdate({});
}

void TutorialMask::OnLateUpdate(Seconds)
{
    // The shade goes first, since FingerHole() below reads the holes that it has just moved.
    backgroundScreen->Follow();
    fingerObject->Place();
    const std::optional<QRectF> hole = FingerHole();
    // While the hole is missing or empty the dialog keeps its last place.
    if (_dialogShown && hole && !hole->isEmpty()) {
        const EdgePoint edge = EdgeOf(*hole, _dialogDirection);
        dialogObject->SetPosition(_dialogDirection, edge.point + _dialogOffset);
    }
}

std::optional<QRectF> TutorialMask::FingerHole() const
{
    const QList<QRectF> holes = backgroundScreen->Holes();
    if (!_hasStep || holes.isEmpty())
        return std::nullopt;
    return backgroundScreen->mapRectToItem(this, holes.last());
}

void TutorialMask::MaskClose()
{
    backgroundScreen->setOpacity(0);
    _isMasked = false;
}

Task<> TutorialMask::MaskOpenAnimationAsync()
{
    // Set before the fade, so that presses beside the hole stop counting at its start, not 1.5
    // seconds later.
    _isMasked = true;
    co_await Tween::Fade(backgroundScreen, _shadeOpacity, Seconds(1.5)).SetEase(QEasingCurve::InOutQuad);
}

Task<> TutorialMask::SetFade(double value, Seconds time)
{
    co_await Tween::Fade(this, value, time);
}

bool TutorialMask::PassesThrough(QPointF point) const
{
    if (!_hasStep || !_stepData.Clickable || (_passesThroughWhen && !_passesThroughWhen()))
        return false;
    const std::optional<QRectF> hole = FingerHole();
    return hole && InHole(*hole, point);
}

bool TutorialMask::contains(const QPointF& point) const
{
    // Qt asks this when it looks for the item under a press. False inside the hole hands the press
    // to the item below, and Clicked is not raised for it.
    return InnerPanel::contains(point) && !PassesThrough(point);
}

void TutorialMask::mousePressEvent(QMouseEvent* event)
{
    // An ignored press would go on to the items below, and its release would not come here.
    event->accept();
}

void TutorialMask::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The tap counts on release, and only if the pointer is still over the overlay.
    if (boundingRect().contains(event->position()))
        OnPress(event->position());
}

void TutorialMask::touchEvent(QTouchEvent* event)
{
    // Accepting the begin of a touch is what makes Qt deliver its end. With several fingers the
    // end comes once, when the last one lifts, so they make one tap.
    event->accept();
    if (event->type() == QEvent::TouchEnd && !event->points().isEmpty())
        OnPress(event->points().first().position());
}

void TutorialMask::OnPress(QPointF point)
{
    if (!_hasStep)
        return;
    // A hole that cannot be tapped, since its target is hidden, empty or off the screen, leaves a tap anywhere as the
    // way on, as a step without a hole does.
    const std::optional<QRectF> hole = FingerHole();
    const bool canTapHole = hole && boundingRect().intersects(*hole);
    const bool inside = !canTapHole || InHole(*hole, point);
    // With the shade dark and a hole that can be tapped, a press beside the hole is swallowed
    // without effect, unless the step waives the check.
    if (!_isMasked || _stepData.ignoreClickAreaCheck || inside)
        Clicked.Raise(this);
}

} // namespace kestrova
