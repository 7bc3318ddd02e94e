#pragma once

#include "engine/controls/Button.h"
#include "engine/tween/Tween.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A panel that a tap raises, or lowers to just below its rest position. It sets its own y.
class PullUpPanelAction : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    /// Drawn pointing right; it is turned to show where the panel would go.
    OPTIONAL_FIELD(QQuickItem, arrow)
    // Its y at rest, and when raised.
    SETTING(double, defaultPos, 0)
    SETTING(double, targetPos, 0)
    /// The state that the first tap toggles. The panel always starts lowered.
    SETTING(bool, isUp, false)

protected:
    void Initialize() override;
    void Registration() override;

private:
    void Move(bool up);

    Tween _move;
};

} // namespace kestrova
