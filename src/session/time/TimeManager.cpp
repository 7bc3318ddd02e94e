/*
 * Measures the seconds from the server's time to a deadline that follows the session week, and
 * raises events as its owner steps it. Nothing is raised while the server's time is unknown.
 */
#include "session/time/TimeManager.h"

#include "foundation/time/TimerCheck.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

void TimeManager::Initialize()
{
    Cleanup();
    _deadlineChanges = SessionWeek::Instance()->EndPeriodOfSetSquadChanged.Subscribe(this, &TimeManager::SetDeadline);
    SetDeadline(SessionWeek::Instance()->EndPeriodOfSetSquad());
}

void TimeManager::Cleanup()
{
    _deadlineChanges.Cancel();
}

void TimeManager::UpdateTime()
{
    const auto now = TimerCheck::ServerTime();
    if (!now)
        return;
    const std::chrono::seconds left = TimeLeft(*now);
    // Steps that see 3 s and then 0 s raise the finish once: the second finds the flag set and
    // clears it, so the third stays silent.
    const bool wasDue = std::exchange(_finishDue, left > 1s);
    if (left > 1s)
        OnTimeUpdated.Raise(left);
    else if (left == 1s || wasDue)
        OnTimeFinished.Raise();
}

void TimeManager::UpdateTournamentTime()
{
    if (const auto now = TimerCheck::ServerTime())
        OnTournamentTimeUpdated.Raise(TimeLeft(*now) - ONE_DAY);
}

void TimeManager::SetDeadline(const std::optional<DateTime>& deadline)
{
    if (!deadline || _targetTime == deadline->ToUnixSeconds())
        return;
    _targetTime = deadline->ToUnixSeconds();
    // Cleared so that a deadline moved into the past is not announced as one that ran out.
    _finishDue = false;
}

std::chrono::seconds TimeManager::TimeLeft(std::int64_t now) const
{
    return std::chrono::seconds(_targetTime > now ? *_targetTime - now : 0);
}

} // namespace kestrova
