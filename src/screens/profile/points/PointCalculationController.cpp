/*
 * Showing the widget renews one cancellation token and starts ActivateAsync, which waits for its
 * data and the curtain and then either loops or simply follows the point. Following means two
 * subscriptions, to the calculation service and to the profile's weekly point, and both end in
 * SetUserWeeklyPoint, which counts the label to the new value. In the loop the subscriptions are
 * held only while the number fades in. Hiding cancels the token, kills the tweens and drops the
 * subscriptions, so the next showing decides anew.
 */
#include "screens/profile/points/PointCalculationController.h"

#include "core/Async.h"
#include "game/squad/PointCalculationService.h"
#include "game/squad/SquadService.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "user/state/UserProfile.h"

#include <QLocale>

namespace kestrova {

// No service or no answer yet counts as not calculating, so a caller that must tell the two apart
// waits for has_value() first. A true result also proves that the service exists.
bool PointCalculationController::IsCalculating()
{
    const PointCalculationService* service = PointCalculationService::Instance();
    return service && service->IsCalculating().value_or(false);
}

void PointCalculationController::Initialize()
{
    MyObject::Initialize();
    // A numeric text gives the first count a start to read back.
    weeklyPointText->SetText("0");
}

void PointCalculationController::OnShown()
{
    MyObject::OnShown();
    ActivateAsync(_cts.Renew());
}

void PointCalculationController::OnHidden()
{
    MyObject::OnHidden();
    _weeklyPointTween.Kill();
    Tween::KillTarget(pointGroup);
    Tween::KillTarget(calculationGroup);
    Tween::KillTarget(arrowTransform);
    // The loop has no exit of its own; it ends through this token, which all its waits carry.
    _cts.Cancel();
    _isLooping = false;
    SetPassiveWeeklyPointUpdate();
}

// The choice between looping and following is made once each time the widget is shown.
Task<> PointCalculationController::ActivateAsync(CancellationToken token)
{
    pointGroup->setOpacity(1);
    calculationGroup->setOpacity(0);
    // Without this wait an unanswered service would read as false below, and the widget would
    // follow when it should loop.
    co_await WaitUntil(
        this,
        [] {
            const SquadService* squads = SquadService::Instance();
            const PointCalculationService* service = PointCalculationService::Instance();
            return squads && squads->IsReady() && service && service->IsCalculating().has_value();
        },
        token);
    co_await WaitUntil(
        this,
        [] {
            const TransitionPanelHandler* curtain = TransitionPanelHandler::Instance();
            return curtain && !curtain->IsActive();
        },
        token);
    if (IsCalculating())
        co_await Loop(token);
    else
        SetActiveWeeklyPointUpdate();
}

Task<> PointCalculationController::Fade(double point, double calculation, CancellationToken token)
{
    Tween::Fade(calculationGroup, calculation, Seconds(fadeDuration));
    // Both fades last equally long, so waiting for one covers both.
    co_await Tween::Fade(pointGroup, point, Seconds(fadeDuration)).Finished(token);
}

// The turn with the fade to the indicator, the fade back while the point is followed, then a pause. It goes on after
// the calculation has ended, until the widget is hidden.
Task<> PointCalculationController::Loop(CancellationToken token)
{
    _isLooping = true;
    for (;;) {
        arrowTransform->setRotation(0);
        // With the defaults the delay is 0.5 * 0.95 = 0.475 s, so the arrow starts just before the
        // 0.5 s fade ends and makes two full turns.
        const Tween turn = Tween::Rotate(arrowTransform, arrowRotateAngle, Seconds(arrowRotateDuration))
                               .SetDelay(Seconds(fadeDuration * fadeCompletionRateForRotation))
                               .SetEase(QEasingCurve::InOutCubic);
        co_await Fade(0, 1, token);
        co_await turn.Finished(token);
        // Following starts while the number is still transparent, so it counts while it fades in.
        // It stops after the fade, and the number then rests until the next round reads the point
        // again.
        SetActiveWeeklyPointUpdate();
        co_await Fade(1, 0, token);
        SetPassiveWeeklyPointUpdate();
        co_await Delay(Seconds(intervalDuration), token);
    }
}

void PointCalculationController::SetActiveWeeklyPointUpdate()
{
    // A second call while following must not subscribe again.
    if (_isWeeklyPointActive)
        return;
    _isWeeklyPointActive = true;
    OnWeeklyPointChanged(UserProfile::Instance()->RankingDetails().WeeklyPoint());
    if (PointCalculationService* service = PointCalculationService::Instance())
        _serviceUpdate =
            service->OnUpdate.Subscribe(this, &PointCalculationController::OnPointCalculationServiceUpdated);
    _pointChange = UserProfile::Instance()->RankingDetails().WeeklyPointChanged.Subscribe(
        this, &PointCalculationController::OnWeeklyPointChanged);
}

void PointCalculationController::SetPassiveWeeklyPointUpdate()
{
    if (!_isWeeklyPointActive)
        return;
    _serviceUpdate.Cancel();
    _pointChange.Cancel();
    _isWeeklyPointActive = false;
}

void PointCalculationController::OnWeeklyPointChanged(int totalPoint)
{
    PointCalculationService* service = PointCalculationService::Instance();
    // While calculating, the profile's value is passed over for the service's own total.
    SetUserWeeklyPoint(IsCalculating() ? service->GetTotalPoint(false) : totalPoint);
    if (service)
        service->TryFetchCalculatingTotalPoint();
}

void PointCalculationController::OnPointCalculationServiceUpdated()
{
    // After the calculation ends the service's updates are ignored here; the profile's changes
    // still come through.
    if (IsCalculating())
        SetUserWeeklyPoint(PointCalculationService::Instance()->GetTotalPoint(false));
}

// A shown value of 1,000 or more carries a separator, so it does not read back and the next count starts from 0.
void PointCalculationController::SetUserWeeklyPoint(int totalPoint)
{
    // The running count must stop before the label is read, or two counts would write to it. From
    // "120" to 150 the new one runs 120 to 150.
    _weeklyPointTween.Kill();
    bool isNumber = false;
    const int from = weeklyPointText->Text().toInt(&isNumber);
    // The C locale leaves out group separators by default; clearing the options brings them back,
    // so 1234 shows as "1,234".
    QLocale invariant = QLocale::c();
    invariant.setNumberOptions({});
    _weeklyPointTween =
        Tween::Value(this, isNumber ? from : 0, totalPoint, Seconds(weeklyPointUpdateDuration),
                     [this, invariant](double value) { weeklyPointText->SetText(invariant.toString(qRound(value))); });
}

} // namespace kestrova
