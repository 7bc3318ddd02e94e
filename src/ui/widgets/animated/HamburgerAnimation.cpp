/*
 * Folds and unfolds a row's description. A tap flips the open state and turns the arrow, and
 * closing also starts Fold(), which hides the contents and then shrinks the row. After an opening,
 * StartMoveFinish() has to be called to fade the contents back in and raise ViewInfoClicked with
 * the row's index.
 */
#include "ui/widgets/animated/HamburgerAnimation.h"

#include "core/Log.h"
#include "engine/tween/Tween.h"

namespace kestrova {

void HamburgerAnimation::ClickOnBtnDescription()
{
    SetIsOpen(!_isOpen);
    Tween::Rotate(arrow, _isOpen ? startRotation : finishRotation, Seconds(duration));
    if (!_isOpen)
        Fold();
}

void HamburgerAnimation::StartMoveFinish()
{
    Tween::Fade(canvasGroup, 1, Seconds(canvasGroupDuration));
    btnDescription->SetInteractable(true);
    ViewInfoClicked.Raise(_index);
    const QQuickItem* list = parentItem() ? parentItem()->parentItem() : nullptr;
    Log::Info("Mission View İndex: {0}", list ? list->childItems().indexOf(parentItem()) : 0);
}

void HamburgerAnimation::Registration()
{
    MyObject::Registration();
    btnDescription->Clicked.Subscribe(this, &HamburgerAnimation::ClickOnBtnDescription);
}

Task<> HamburgerAnimation::Fold()
{
    // The button is off while the row shrinks, so that a tap does not flip the state midway.
    btnDescription->SetInteractable(false);
    co_await Delay(Seconds(delayDuration));
    canvasGroup->setOpacity(0);
    co_await Tween::Sequence(this)
        .Append(Tween::To(rectTransform, "width", finishPos.width(), Seconds(duration)).SetEase(Ease(ease)))
        .Join(Tween::To(rectTransform, "height", finishPos.height(), Seconds(duration)).SetEase(Ease(ease)));
    btnDescription->SetInteractable(true);
}

} // namespace kestrova
