#pragma once

#include "core/Async.h"
#include "engine/controls/Button.h"
#include "net/MyObject.h"

namespace kestrova {

/// The fold-away description of a mission's row. Opening only turns the arrow; StartMoveFinish() shows the contents.
class HamburgerAnimation : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The row, which folds to the size `finishPos`.
    FIELD(QQuickItem, rectTransform)
    /// The contents.
    FIELD(QQuickItem, canvasGroup)
    FIELD(QQuickItem, arrow)
    FIELD(Button, btnDescription)
    SETTING(QSizeF, finishPos, QSizeF())
    // The arrow's angle while open, and while closed.
    SETTING(double, startRotation, 180)
    SETTING(double, finishRotation, 0)
    /// A value of QML's Easing.
    SETTING(int, ease, QEasingCurve::OutQuad)
    // In seconds.
    SETTING(double, duration, 0.25)
    SETTING(double, canvasGroupDuration, 0.2)
    SETTING(double, delayDuration, 0.05)
    STATE(bool, isOpen, IsOpen, false)
    STATE(int, index, Index, 0)

public:
    static inline Event<int> ViewInfoClicked;

    Q_INVOKABLE void ClickOnBtnDescription();
    Q_INVOKABLE void StartMoveFinish();

protected:
    void Registration() override;

private:
    Task<> Fold();
};

} // namespace kestrova
