#pragma once

#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The closing movement of a panel that was pulled down: it glides to its rest position and is destroyed there.
class PullDownPanelAction : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// What moves and goes, which must not be anchored; this item itself by default.
    OPTIONAL_FIELD(QQuickItem, panel)
    /// The rest position.
    SETTING(QPointF, defaultAnchoredPos, QPointF())
    /// The share of the remaining way that it would cover in a second.
    SETTING(double, movingMultipier, 14)

public:
    QPointF DefaultAnchoredPos() const { return defaultAnchoredPos; }
    /// Does nothing while it is hidden.
    void DeActivateAction();

    Event<> InnerPanelClosed;

protected:
    void OnUpdate(Seconds delta) override;
};

} // namespace kestrova
