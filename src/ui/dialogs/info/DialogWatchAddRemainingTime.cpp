/*
 * Fixes an end time on the server's clock and works out the remaining time afresh at each update,
 * so that no error adds up.
 */
#include "ui/dialogs/info/DialogWatchAddRemainingTime.h"

#include "foundation/formatting/TimerExtensions.h"
#include "foundation/time/TimerCheck.h"
#include "user/state/UserBudget.h"

namespace kestrova {

void DialogWatchAddRemainingTime::SetTypesWatchAndWin(TypesWatchAndWin limit)
{
    const int remaining = limit == TypesWatchAndWin::Daily ? UserBudget::Instance()->DailyAdRemainingTime()
                                                           : UserBudget::Instance()->WeeklyAdRemainingTime();
    _endTime = Require(TimerCheck::ServerTime(), "The server's time") + remaining;
    SetUpdating(true);
    // Shows the first value at once, not only at the next update.
    OnUpdate({});
}

void DialogWatchAddRemainingTime::OnUpdate(Seconds)
{
    // Without a server time the last text stays. After the end the difference is negative and is
    // held at zero.
    if (const auto now = TimerCheck::ServerTime())
        SetRemainingTime(GetTimerFormat(Seconds(std::max<std::int64_t>(_endTime - *now, 0))));
}

} // namespace kestrova
