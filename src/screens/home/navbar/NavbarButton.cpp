/*
 * Passes taps to the bar and restyles the button when the highlight arrives. A tap changes no
 * looks by itself; that waits for PositionChanged, when each registered button compares the type
 * with its own.
 */
#include "screens/home/navbar/NavbarButton.h"

#include "screens/home/navbar/Navbar.h"

namespace kestrova {

void NavbarButton::Registration()
{
    BaseButton::Registration();
    Navbar::PositionChanged.Subscribe(this, &NavbarButton::OnPositionChanged);
}

void NavbarButton::OnBtnClicked()
{
    Navbar::Instance()->SelectElement(Type());
}

void NavbarButton::OnPositionChanged(NavbarButtonType selectedType)
{
    btn->SetSelected(selectedType == Type());
    if (btn->Selected())
        ButtonAnimation(CURRENT_TARGET_POS, selectedPositionY);
    else
        ButtonAnimation(OTHER_TARGET_POS, deselectedPositionY);
}

void NavbarButton::ButtonAnimation(double textTargetPos, double rtTargetPos)
{
    // Earlier tweens on this button would compete with the new ones. The call has to come first,
    // or it would end those as well.
    Tween::KillTarget(this);
    Tween::To(this, "textPosition", textTargetPos, MOVING_SPEED);
    Tween::MoveY(this, rtTargetPos, MOVING_SPEED);
}

} // namespace kestrova
