#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace kestrova {

/// One step of a dialog's appearing or disappearing, declared in its template.
class AnimationBase : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the step runs together with the one before it, or after it.
    enum PanelAnimationType
    {
        Join,
        Append
    };
    Q_ENUM(PanelAnimationType)

    /// Puts the target at its start and begins the step.
    virtual Tween CreateTween() const = 0;

    /// All of `steps` as one sequence, which lives as long as `owner`.
    static Tween Sequence(QObject* owner, const QList<AnimationBase*>& steps);

    SETTING(PanelAnimationType, panelAnimationType, Join)
    /// A value of QML's Easing.
    SETTING(int, ease, QEasingCurve::OutQuad)
    /// In seconds.
    SETTING(double, duration, 0.5)
};

/// Grows or shrinks an item.
class ScaleAnimation : public AnimationBase
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, targetTransform)
    SETTING(double, fromScale, 0)
    SETTING(double, toScale, 1)

public:
    Tween CreateTween() const override;
};

/// Fades an item in or out.
class FadeAnimation : public AnimationBase
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, targetTransform)
    SETTING(double, fromOpacity, 0)
    SETTING(double, toOpacity, 1)

public:
    Tween CreateTween() const override;
};

/// Brings an item, which must not be anchored, from outside the screen to its centre.
class TransitionAnimation : public AnimationBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum FromAnimationType
    {
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };
    Q_ENUM(FromAnimationType)

    enum TransitionType
    {
        Move,
        Jump
    };
    Q_ENUM(TransitionType)

    Tween CreateTween() const override;

    FIELD(QQuickItem, animTransform)
    SETTING(FromAnimationType, fromAnimationType, Top)
    SETTING(TransitionType, transitionType, Move)
};

} // namespace kestrova
