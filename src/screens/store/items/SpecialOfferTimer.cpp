/*
 * Works out the time left from the server's clock at each refresh instead of subtracting frame
 * times, so late frames add no error, and runs the end callback once less than a second is left.
 */
#include "screens/store/items/SpecialOfferTimer.h"

#include "foundation/formatting/TimerExtensions.h"
#include "foundation/time/TimerCheck.h"

namespace kestrova {

void SpecialOfferTimer::StartTimer(qint64 endTime, std::function<void()> onEnd)
{
    _endTime = endTime;
    _onEnd = std::move(onEnd);
    SetUpdating(true);
    SetVisual();
}

QString SpecialOfferTimer::GetFormattedTimerText() const
{
    const Seconds remaining = Remaining().value_or(0s);
    return remaining < 1s ? QString() : GetTimerFormat(remaining);
}

void SpecialOfferTimer::OnUpdate(Seconds delta)
{
    _sinceRefresh += delta;
    if (_sinceRefresh > 1s)
        SetVisual();
}

std::optional<Seconds> SpecialOfferTimer::Remaining() const
{
    const auto now = TimerCheck::ServerTime();
    if (!now)
        return std::nullopt;
    return Seconds(_endTime > *now ? _endTime - *now : 0);
}

void SpecialOfferTimer::SetVisual()
{
    _sinceRefresh = 0s;
    const auto remaining = Remaining();
    // The old text stays and updating goes on, so the next refresh tries again.
    if (!remaining)
        return;
    SetText(GetTimerFormat(*remaining));
    if (*remaining >= 1s)
        return;
    StopTimer();
    // Taken out before the call, so that `onEnd` runs once and may start the timer again with a
    // new callback.
    if (const auto onEnd = std::exchange(_onEnd, nullptr))
        onEnd();
}

} // namespace kestrova
