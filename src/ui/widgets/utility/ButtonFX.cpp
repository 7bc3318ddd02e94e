/*
 * Finds the control around itself and turns its presses into scale tweens on the target, and its
 * clicks or taps into a sound. Losing the application's focus releases the target too, so it does
 * not stay shrunk.
 */
#include "ui/widgets/utility/ButtonFX.h"

#include "core/AppLifecycle.h"
#include "engine/controls/Button.h"
#include "engine/controls/DragArea.h"

namespace kestrova {

void ButtonFX::OnCreate()
{
    _control = &Require(FindAbove<Control>(this), "The control around a ButtonFX");
    if (!target)
        target = _control;
    connect(_control, &Control::pressedChanged, this, &ButtonFX::OnPressedChanged);
    if (auto* button = qobject_cast<Button*>(_control))
        button->Clicked.Subscribe(this, &ButtonFX::OnClicked);
    else if (auto* area = qobject_cast<DragArea*>(_control))
        area->Tapped.Subscribe(this, &ButtonFX::OnClicked);
    AppLifecycle::Instance()->FocusChanged.Subscribe(this, [this](bool focused) {
        if (!focused)
            Release();
    });
}

void ButtonFX::OnPressedChanged()
{
    if (!_isOpen || !_control->Interactable())
        return;
    if (_control->IsPressed())
        ScaleTo(_config.scaleAmount, _config.holdAnimDuration);
    else
        Release();
}

void ButtonFX::OnClicked()
{
    // Does not ask `isOpen`: a tap sounds and brings the scale back even while presses do not
    // show.
    SFXManager::SfxSoundAction(_config.soundType);
    Release();
}

void ButtonFX::ScaleTo(double scale, Seconds duration)
{
    // The previous tween ends first, so a hold and a release never pull at the scale together.
    _tween.Kill(true);
    _tween = Tween::Scale(target, scale, duration).SetEase(_config.easeType);
}

} // namespace kestrova
