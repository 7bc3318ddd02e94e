#pragma once

#include "engine/controls/DragArea.h"
#include "engine/tween/Tween.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A drawer that a tap, a drag or code slides between two heights. It sets its own y.
class PanelSlideAction : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(DragArea, dragArea)
    /// Drawn pointing right; it is turned to show where the drawer would go.
    OPTIONAL_FIELD(QQuickItem, arrow)
    /// Shows only while the drawer is open.
    OPTIONAL_FIELD(QQuickItem, fadeOutObj)
    // Its y at rest, and when open.
    STATE_THEN(double, defaultPos, DefaultPos, 0, FollowMarkers())
    STATE_THEN(double, targetPos, TargetPos, 0, FollowMarkers())

public:
    bool IsUp() const { return _isUp; }
    void MoveSlider(bool up);
    void OnOpenSlider() { MoveSlider(!_isUp); }

protected:
    void Initialize() override;
    void Registration() override;

private:
    double Destination() const { return _isUp ? _targetPos : _defaultPos; }
    void FollowMarkers();
    void Follow(const DragGesture& gesture);

    bool _isUp = false;
    double _beginPanelY = 0;
    Tween _moveTween;
};

} // namespace kestrova
