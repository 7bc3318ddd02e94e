/*
 * Queues a request for the notification permission and decides late whether it is worth showing.
 * Whether a prompt is allowed is checked before queueing, while the fixtures and the server time
 * are read only when the queue runs AskBeforeMatch.
 */
#include "screens/home/NotificationHandler.h"

#include "analytics/EventsConstants.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/time/KickOff.h"
#include "session/notifications/NotificationHelper.h"
#include "user/state/SessionWeek.h"

namespace kestrova {
namespace {

constexpr auto KickOffNotice = std::chrono::hours(2);

bool IsMatchAboutToStart()
{
    const auto& fixtures = EnvironmentVariable::Instance()->CurrentWeeklyFixtures();
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    const auto serverTime = TimerCheck::ServerTime();
    // Fixtures of another week say nothing about this one, and without a server time there is
    // nothing to compare with. Each of these cases counts as no match.
    if (!fixtures || !week || week->Id != fixtures->WeekId || !serverTime)
        return false;

    const DateTime now = DateTime::FromUnixSeconds(*serverTime);
    // At 18:30 the limit is 20:30, so a match at 20:30 sharp counts and one at 20:31 does not. The
    // limit alone would also admit matches long begun, hence the HasKickedOff test before it.
    return std::ranges::any_of(Items(fixtures->Fixtures), [now](const ReceiveDataWeeklyFixtures& match) {
        return match.matchDate && !HasKickedOff(match.matchDate, match.isEnded) &&
               *match.matchDate <= now + KickOffNotice;
    });
}

Task<> AskBeforeMatch()
{
    if (!IsMatchAboutToStart())
        return Completed();
    return NotificationHelper::TryDialogPromptNotificationPermission(
        [] { return NotificationHelper::TryPromptPermission(EventsConstants::NOTIFICATION_MATCH_ALLOW); });
}

} // namespace

void NotificationHandler::TryEnqueueNotificationPermission()
{
    if (NotificationHelper::CanShowPromptPermission()) {
        ActionQueueService::Instance()->Enqueue({"NotificationPermission", this, AskBeforeMatch, TargetPanel::Home},
                                                Priority::Default);
    }
}

} // namespace kestrova
