/*
 * Slides a panel between two heights, by its own tween or under the finger. A drag stops the tween
 * and moves the panel directly, and its end hands over to MoveSlider() again.
 */
#include "ui/widgets/gestures/PanelSlideAction.h"

#include "core/Log.h"

namespace kestrova {

void PanelSlideAction::MoveSlider(bool up)
{
    _isUp = up;
    Log::Info("[PanelSlideAction] MoveAction - Target: {0}, isUp: {1}, Current AnchoredPosition: {2}", Destination(),
              up, y());
    _moveTween.Kill();
    _moveTween = Tween::MoveY(this, Destination(), 500ms).OnComplete([this] {
        if (fadeOutObj)
            Tween::Fade(fadeOutObj, _isUp ? 1 : 0, 300ms);
    });
    if (arrow)
        arrow->setRotation(up ? 90 : -90);
}

void PanelSlideAction::Initialize()
{
    MyUI::Initialize();
    MoveSlider(false);
}

void PanelSlideAction::Registration()
{
    MyUI::Registration();
    dragArea->Tapped.Subscribe(this, &PanelSlideAction::OnOpenSlider);
    dragArea->DragBegan.Subscribe(this, [this] {
        // A running slide would fight the finger. The height kept here is what Follow() adds the
        // drag's offset to.
        _moveTween.Kill();
        _beginPanelY = y();
    });
    dragArea->Dragged.Subscribe(this, &PanelSlideAction::Follow);
    // The nearer end wins. With the target at 0 and the default at 100, letting go at 40 moves up,
    // while a tie at 50 moves down.
    dragArea->DragEnded.Subscribe(this,
                                  [this] { MoveSlider(std::abs(y() - _targetPos) < std::abs(y() - _defaultPos)); });
}

void PanelSlideAction::FollowMarkers()
{
    // A running tween still aims at the old height, so it is started afresh; a resting panel
    // jumps.
    if (_moveTween.IsActive())
        MoveSlider(_isUp);
    else
        setY(Destination());
}

void PanelSlideAction::Follow(const DragGesture& gesture)
{
    // Either end may be the smaller, and clamp needs them in order.
    const auto [top, bottom] = std::minmax(_defaultPos, _targetPos);
    setY(std::clamp(_beginPanelY + gesture.Offset().y(), top, bottom));
}

} // namespace kestrova
