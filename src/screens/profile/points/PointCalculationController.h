#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "net/MyObject.h"

namespace kestrova {

/// The signed-in user's weekly point as a number that counts to each new value. While last week's points are still
/// being calculated it loops: an indicator fades in with a turning arrow, then the provisional total comes back and
/// stays for a while. It starts each time it is shown and stops each time it is hidden.
class PointCalculationController : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, pointGroup)
    FIELD(QQuickItem, calculationGroup)
    FIELD(QQuickItem, arrowTransform)
    FIELD(Label, weeklyPointText)
    SETTING(double, fadeDuration, 0.5)
    SETTING(double, intervalDuration, 5)
    SETTING(double, fadeCompletionRateForRotation, 0.95)
    SETTING(double, arrowRotateDuration, 3)
    SETTING(double, arrowRotateAngle, -720)
    SETTING(double, weeklyPointUpdateDuration, 0.5)

public:
    bool IsFollowing() const { return _isWeeklyPointActive; }
    bool IsLooping() const { return _isLooping; }

protected:
    void Initialize() override;
    void OnShown() override;
    void OnHidden() override;

private:
    Task<> ActivateAsync(CancellationToken token);
    Task<> Loop(CancellationToken token);
    Task<> Fade(double point, double calculation, CancellationToken token);
    void SetActiveWeeklyPointUpdate();
    void SetPassiveWeeklyPointUpdate();
    void OnWeeklyPointChanged(int totalPoint);
    void OnPointCalculationServiceUpdated();
    void SetUserWeeklyPoint(int totalPoint);
    static bool IsCalculating();

    CancellationSource _cts;
    Tween _weeklyPointTween;
    bool _isWeeklyPointActive = false;
    bool _isLooping = false;
    Subscription _serviceUpdate;
    Subscription _pointChange;
};

} // namespace kestrova
