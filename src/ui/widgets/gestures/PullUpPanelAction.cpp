/*
 * Each tap flips the state and starts a new half-second tween of y, with the arrow turned to
 * match.
 */
#include "ui/widgets/gestures/PullUpPanelAction.h"

namespace kestrova {

void PullUpPanelAction::Initialize()
{
    MyUI::Initialize();
    Move(false);
}

void PullUpPanelAction::Registration()
{
    MyUI::Registration();
    btn->Clicked.Subscribe(this, [this] {
        isUp = !isUp;
        Move(isUp);
    });
}

void PullUpPanelAction::Move(bool up)
{
    // Two running tweens would both write y, so the earlier one ends first.
    _move.Kill();
    _move = Tween::MoveY(this, up ? targetPos : defaultPos + 1, 500ms);
    if (arrow)
        arrow->setRotation(up ? 90 : -90);
}

} // namespace kestrova
