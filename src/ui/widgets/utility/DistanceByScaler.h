#pragma once

#include "engine/scene/SceneObject.h"

#include <QEasingCurve>

namespace kestrova {

/// Scales itself from `min` at the centre of the screen to `max` at a horizontal distance of `size` or more.
class DistanceByScaler : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    SETTING(double, size, 0)
    SETTING(double, min, 1)
    SETTING(double, max, 1)
    SETTING(QEasingCurve, ease, {})

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnLateUpdate(Seconds) override;
};

} // namespace kestrova
