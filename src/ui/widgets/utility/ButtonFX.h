#pragma once

#include "engine/controls/Control.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/SFXManager.h"

namespace kestrova {

/// How a press looks and sounds.
struct ButtonFxConfig
{
    SfxSound soundType = SfxSound::Button;
    Ease easeType = Ease::OutQuad;
    double scaleAmount = 0.94;
    double onReleaseScaleAmount = 1;
    Seconds holdAnimDuration = 100ms;
    Seconds releaseAnimDuration = 140ms;
};

/// The press effect of the Button or DragArea that it stands in: it shrinks while held, and sounds when tapped.
class ButtonFX : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    /// What is scaled, if not the control.
    OPTIONAL_FIELD(QQuickItem, target)
    /// Whether a press shows.
    STATE(bool, isOpen, IsOpen, true)

public:
    void SetConfig(const ButtonFxConfig& config) { _config = config; }

protected:
    void OnCreate() override;

private:
    void OnPressedChanged();
    void OnClicked();
    void Release() { ScaleTo(_config.onReleaseScaleAmount, _config.releaseAnimDuration); }
    void ScaleTo(double scale, Seconds duration);

    ButtonFxConfig _config;
    QPointer<Control> _control;
    Tween _tween;
};

} // namespace kestrova
