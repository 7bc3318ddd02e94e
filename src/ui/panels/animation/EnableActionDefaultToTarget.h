#pragma once

#include "engine/tween/Tween.h"
#include "ui/panels/base/MyUI.h"

#include <QColor>

namespace kestrova {

/// A sheet that slides in whenever it is shown, and back before its panel closes, while a backdrop fades with it.
/// It places itself, so the template gives it positions instead of anchors.
class EnableActionDefaultToTarget : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// Any item with a `color`.
    OPTIONAL_FIELD(QQuickItem, backgroundImage)
    // The backdrop's colour while the sheet is in, and while it is out.
    SETTING(QColor, startColor, QColor())
    SETTING(QColor, endColor, Qt::transparent)
    // Where the sheet is while out, and while in.
    STATE(QPointF, defaultAnchoredPos, DefaultAnchoredPos, QPointF())
    STATE(QPointF, targetAnchoredPos, TargetAnchoredPos, QPointF())

public:
    /// Slides out and then calls `deActivate`, unless the sheet is hidden or a newer slide takes over.
    Task<> DeActivateAction(std::function<void()> deActivate);

protected:
    void Registration() override;
    void OnShown() override;

private:
    Task<> Slide(double to, QColor fromColor, QColor toColor);
    void Place();

    double _progress = 0;
    CancellationSource _slide;
    Tween _fade;
};

} // namespace kestrova
