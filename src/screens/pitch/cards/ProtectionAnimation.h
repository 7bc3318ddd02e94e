#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// A card's part in the protection reveal: a badge that bounces in and a shine that fills the card and fades.
class ProtectionAnimation : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, badge)
    FIELD(QQuickItem, shine)
    STATE(double, fillAmount, FillAmount, 0)

public:
    /// Plays once, and then destroys this object.
    Tween Play()
    {
        badge->setScale(0);
        return Tween::Sequence(this)
            .AppendInterval(250ms)
            .Append(Tween::Scale(badge, 1, 750ms).SetEase(Ease::OutBounce))
            .Join(Tween::To(this, "fillAmount", 1.0, 1500ms).SetDelay(150ms))
            .AppendInterval(1s)
            .Join(Tween::Fade(shine, 0, 500ms))
            .OnComplete([this] { Destroy(); });
    }
};

} // namespace kestrova
