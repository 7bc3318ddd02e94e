#pragma once

#include "engine/controls/Button.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// A short confirmation that slides in, stays for a second and leaves; a tap sends it away early.
class DialogToastFeedback : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, view)
    STATE(QString, description, ToastFeedbackDescription, QString())
    /// From 0 out of sight to 1 in place.
    STATE(double, travel, Travel, 0)
    /// In seconds, for the whole way.
    SETTING(double, tweenDuration, 0.5)

public:
    Event<> OnDestroyed;

protected:
    void Registration() override;
    void OnDestroy() override;

private:
    void Leave();

    Tween _move;
};

} // namespace kestrova
