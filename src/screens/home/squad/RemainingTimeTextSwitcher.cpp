/*
 * Swaps one label between a fixed caption and the time left, in an endless loop of fades. The time
 * manager's events write _remainingTime, OnUpdate polls that manager and redraws the countdown
 * when its value has moved on, and SetData starts the loop. A start needs both the initial data
 * and a visible object, so OnShown and the initial-data handler each check for the other's half
 * first.
 */
#include "screens/home/squad/RemainingTimeTextSwitcher.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/formatting/TimerExtensions.h"
#include "foundation/language/Language.h"
#include "session/GameManager.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void RemainingTimeTextSwitcher::OnCreate()
{
    _timeManager.OnTimeUpdated.Subscribe(this, [this](std::chrono::seconds left) { _remainingTime = left; });
    _timeManager.OnTimeFinished.Subscribe(this, [this] { _remainingTime = 0s; });
    SetUpdating(true);

    // The first initial data may have come before this screen did.
    _isInitialized = !UserIdentity::Instance()->UserId().IsEmpty();
    GameManager::InitialDataReceivedAction.SubscribeOnce(this, [this] {
        // exchange sets the flag in either case. If the object is hidden now, its next OnShown
        // finds the flag set and starts the loop.
        if (!std::exchange(_isInitialized, true) && isVisible())
            SetData();
    });
}

void RemainingTimeTextSwitcher::OnShown()
{
    if (_isInitialized)
        SetData();
}

void RemainingTimeTextSwitcher::OnUpdate(Seconds)
{
    _timeManager.UpdateTime();
    if (_showsCountdown && _shownTime != _remainingTime)
        ShowCountdown();
}

void RemainingTimeTextSwitcher::OnHidden()
{
    _timeManager.Cleanup();
    _loop.Cancel();
    _showsCountdown = false;
    // The loop may have been cancelled in mid-fade, which would leave the text half transparent at
    // the next showing.
    textArea->setOpacity(1);
}

void RemainingTimeTextSwitcher::SetData()
{
    _showsCountdown = false;
    textArea->SetText(TextOf(false));
    _timeManager.Initialize();
    Alternate(_loop.Renew());
}

Task<> RemainingTimeTextSwitcher::Alternate(CancellationToken token)
{
    // Begins with the countdown because SetData has just put up the caption.
    for (bool countdown = true;; countdown = !countdown) {
        co_await FadeTo(0, token);
        _showsCountdown = countdown;
        countdown ? ShowCountdown() : textArea->SetText(TextOf(false));
        co_await FadeTo(1, token);
        // With the defaults, 4 - 2 * 1 leaves 2 seconds of still text between fades.
        co_await Delay(Seconds(switchInterval - 2 * animationDuration), token);
    }
}

Task<> RemainingTimeTextSwitcher::FadeTo(double opacity, CancellationToken token)
{
    return Tween::Fade(textArea, opacity, Seconds(animationDuration)).SetEase(Ease::InOutQuad).Finished(token);
}

void RemainingTimeTextSwitcher::ShowCountdown()
{
    _shownTime = _remainingTime;
    textArea->SetText(TextOf(true));
}

QString RemainingTimeTextSwitcher::TextOf(bool countdown) const
{
    // Until a first time has come in, the countdown's turn shows the caption too; a time of zero
    // counts as set.
    if (countdown && _remainingTime)
        return Language::GetValue("PANEL_HOME_TIME_LEFT") + ' ' + GetTimerFormat(*_remainingTime);
    return Language::GetValue("TXT_PANEL_HOME_HEADER_BTN_MYTEAM");
}

} // namespace kestrova
