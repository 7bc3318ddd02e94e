#include "session/notifications/NotificationHelper.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/NotificationPermission.h"
#include "platform/analytics/EngagementService.h"

namespace kestrova {

namespace {

constexpr std::array PermissionPromptDays{0, 3, 7, 15};

/// Stored values count days from this date, in UTC.
int CurrentDayIndex()
{
    return static_cast<int>(QDate(1899, 12, 30).daysTo(FrameLoop::Instance()->UtcNow().date()));
}

} // namespace

bool NotificationHelper::IsNotificationPermissionGranted()
{
    return NotificationPermission::Instance()->IsGranted();
}

Task<> NotificationHelper::TryPromptInitialPermission(QString eventName)
{
    const int index = LocalPrefs::GetInt(CURRENT_INITIAL_PROMPT_INDEX);
    if (index < 0 || index >= std::ssize(PermissionPromptDays))
        co_return;
    const int gap = PermissionPromptDays[index];
    const qint64 difference = qint64(CurrentDayIndex()) - LocalPrefs::GetInt(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, -1);
    Log::Info("[NotificationHelper]: Trying to prompt initial permission with interval: {0} and day difference: {1}",
              gap, difference);
    if (difference < gap)
        co_return;

    LocalPrefs::Set(CURRENT_INITIAL_PROMPT_INDEX, index + 1);
    LocalPrefs::Set(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, CurrentDayIndex());
    co_await ForcePromptPermission(eventName);
}

Task<> NotificationHelper::TryPromptPermission(QString eventName)
{
    if (LocalPrefs::GetInt(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, -1) == CurrentDayIndex())
        co_return;
    co_await ForcePromptPermission(eventName);
    LocalPrefs::Set(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, CurrentDayIndex());
}

Task<> NotificationHelper::ForcePromptPermission(QString eventName)
{
    Log::Info("[NotificationHelper]: Prompting for notification permission.");
    if (IsNotificationPermissionGranted())
        co_return;

    EngagementService* service = EngagementService::Instance();
    const Task<> answered = NextRaise(service, service->PushPermissionResponded);
    service->PromptForPushPermission(true);
    co_await answered;
    if (!eventName.isEmpty() && IsNotificationPermissionGranted())
        EventPublisher::NotifyObservers(eventName);
}

} // namespace kestrova
