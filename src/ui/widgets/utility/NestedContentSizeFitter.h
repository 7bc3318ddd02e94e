#pragma once

#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Takes its size from what another item asks of a layout, such as a scroll view that grows with its content.
class NestedContentSizeFitter : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum FitMode
    {
        Unconstrained,
        /// The reference's Layout.minimumWidth or Layout.minimumHeight.
        MinSize,
        /// The reference's implicit size.
        PreferredSize,
        /// The implicit size up to the limit, plus the allowance.
        LimitedPreferredSize
    };
    Q_ENUM(FitMode)

private:
    OPTIONAL_FIELD(QQuickItem, reference)
    SETTING(FitMode, horizontalFit, Unconstrained)
    SETTING(FitMode, verticalFit, Unconstrained)
    SETTING(double, horizontalLimit, 200)
    SETTING(double, verticalLimit, 200)
    SETTING(double, horizontalAllowance, 0)
    SETTING(double, verticalAllowance, 0)

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnShown() override { Fit(); }
    void OnLateUpdate(Seconds) override { Fit(); }

private:
    void Fit();
    double FittedSize(FitMode mode, double preferred, const char* minimum, double limit, double allowance) const;
};

} // namespace kestrova
