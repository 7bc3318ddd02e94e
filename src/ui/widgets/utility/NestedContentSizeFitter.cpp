/*
 * Copies what the reference asks for into this item's implicit size, when shown and again on late
 * updates, so no change signals are needed. An unconstrained axis is left as it is.
 */
#include "ui/widgets/utility/NestedContentSizeFitter.h"

#include <QQmlProperty>

namespace kestrova {

void NestedContentSizeFitter::Fit()
{
    if (!reference)
        return;
    if (horizontalFit != Unconstrained)
        setImplicitWidth(FittedSize(horizontalFit, reference->implicitWidth(), "Layout.minimumWidth", horizontalLimit,
                                    horizontalAllowance));
    if (verticalFit != Unconstrained)
        setImplicitHeight(FittedSize(verticalFit, reference->implicitHeight(), "Layout.minimumHeight", verticalLimit,
                                     verticalAllowance));
}

double NestedContentSizeFitter::FittedSize(FitMode mode, double preferred, const char* minimum, double limit,
                                           double allowance) const
{
    // An attached property can be resolved only in a QML context, so the reference's own is
    // passed.
    if (mode == MinSize)
        return QQmlProperty::read(reference, minimum, qmlContext(reference)).toDouble();
    // With a limit of 200 and an allowance of 10, 350 gives 210 and 120 gives 130.
    return mode == LimitedPreferredSize ? allowance + std::min(preferred, limit) : preferred;
}

} // namespace kestrova
