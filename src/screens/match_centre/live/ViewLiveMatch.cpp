/*
 * Binds a row to one of three states: a countdown, a started match with a working button, or
 * neither for an undated match that has not kicked off. While a countdown runs, each update
 * compares the server's time with the stored kick-off and turns the row into a started one when it
 * is reached.
 */
#include "screens/match_centre/live/ViewLiveMatch.h"

#include "foundation/formatting/TimerExtensions.h"
#include "foundation/time/TimerCheck.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

void ViewLiveMatch::Registration()
{
    MatchRow::Registration();
    btnLiveMacth->Clicked.Subscribe(this, &ViewLiveMatch::OnBtnLiveMatchClicked);
}

void ViewLiveMatch::SetData(const ReceiveDataWeeklyFixtures& data)
{
    ShowClubs(data);

    // OnUpdate checks for the date itself, so the 0 of an undated match is never counted down
    // from.
    _matchDate = data.matchDate ? data.matchDate->ToUnixSeconds() : 0;
    const bool kickedOff = HasKickedOff();
    ShowKickOffState(data.matchDate && !kickedOff, kickedOff);
}

void ViewLiveMatch::ShowKickOffState(bool upcoming, bool started)
{
    _started = started;
    // Only a countdown needs the frames.
    SetUpdating(upcoming);
    timeContent->setVisible(upcoming);
    objRemainingText->setVisible(upcoming);
    btnLiveMacth->SetInteractable(started);
    for (QQuickItem* item : listLiveMatchObj)
        item->setVisible(started);
}

void ViewLiveMatch::OnUpdate(Seconds delta)
{
    MatchRow::OnUpdate(delta);
    const std::optional<std::int64_t> now = TimerCheck::ServerTime();
    if (!now || !_data.matchDate || _started)
        return;
    const std::int64_t remaining = _matchDate - *now;
    // With a kick-off at 1000, a server time of 970 shows 30 seconds; at 1003 the -3 is shown as 0
    // and the row starts.
    txtTime->SetText(GetTimerFormat(Seconds(std::max<std::int64_t>(remaining, 0))));
    // The kick-off is judged once at binding; a countdown that runs out must not go negative on a dead button.
    if (remaining <= 0)
        ShowKickOffState(false, true);
}

void ViewLiveMatch::OnBtnLiveMatchClicked()
{
    if (ServerSwitches::Instance()->IsOpenLiveMatch())
        LiveMatchOpen.Raise(_data);
}

} // namespace kestrova
