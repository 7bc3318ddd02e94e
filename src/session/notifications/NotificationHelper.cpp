/*
 * Asks for the notification permission by a route that depends on the Android version: the
 * engagement service's system prompt, or a dialog of the game's own that leads to the settings.
 * TryPromptInitialPermission() and TryPromptPermission() decide by the day whether to ask, and
 * both go on to ForcePromptPermission(), which picks the route and reports a grant. They share one
 * stored day, so a prompt noted by either holds back the other. The waits for the service, for the
 * prompt's answer and for the return from the settings have time limits.
 */
#include "session/notifications/NotificationHelper.h"

#include "analytics/EventPublisher.h"
#include "analytics/engagement/CleverTapManager.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/device/DeviceHelper.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/NotificationPermission.h"
#include "platform/analytics/EngagementService.h"
#include "session/ApplicationManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova::NotificationHelper {
namespace {

// Indexed by the number of scheduled prompts already made; an entry is the least number of days
// since the last noted prompt. After the fourth prompt the index is 4, which is past the end, and
// the schedule is over.
constexpr std::array PermissionPromptDays{0, 3, 7, 15};
// From Android 13 on, notifications need a permission that is granted at run time through a system
// prompt.
constexpr int FirstVersionWithPrompt = 13;
// A queued step awaits the prompt, so a silent service must not hold it for ever.
constexpr Seconds ServicePatience = 15s;
// Limits the system prompt and the visit to the settings, each on its own.
constexpr Seconds AnswerPatience = 120s;

/// Stored values count days from this date, in UTC.
int CurrentDayIndex()
{
    // Only dates are compared, so 23:59 and 00:01 UTC on the next day lie one day apart. 1 January
    // 1900 gives 2.
    return static_cast<int>(QDate(1899, 12, 30).daysTo(FrameLoop::Instance()->UtcNow().date()));
}

int LastNotificationSeenDayIndex()
{
    // The default of -1 matches no present day and makes the first difference far larger than a
    // gap, so a user who was never asked passes both day checks.
    return LocalPrefs::GetInt(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, -1);
}

/// The major version; 0 on any other system.
int AndroidVersion()
{
    // "Android OS 13 / API-33" is cut to "13 / API-33", then to its first word, then to what
    // precedes a dot, which gives 13. Without "Android OS" the section is empty, and toInt() makes
    // that 0.
    const QString version = DeviceHelper::GetOperatingSystemInfo().section("Android OS", 1).trimmed();
    return version.section(' ', 0, 0).section('.', 0, 0).toInt();
}

/// False also when the dialog goes unanswered, as in a restart.
Task<bool> IsAccepted(DialogOkay& dialog)
{
    // The handlers hold copies of this source because they run after the function has returned.
    const CompletionSource<bool> answer;
    dialog.SetAutoClose(true);
    dialog.BtnOkClicked.Subscribe(&dialog, [answer] { answer.SetResult(true); });
    dialog.BtnClosedClicked.Subscribe(&dialog, [answer] { answer.SetResult(false); });
    // DialogOkay raises a click before it closes, so a "true" is set before the closing brings its
    // "false".
    dialog.DeActivated.Subscribe(&dialog, [answer] { answer.SetResult(false); });
    return answer.GetTask();
}

Task<> WaitForEngagementService()
{
    Log::Info("[NotificationHelper]: waiting for CleverTap to be ready.");
    const Seconds limit = FrameLoop::Instance()->Time() + ServicePatience;
    const CleverTapManager* engagement = CleverTapManager::Instance();
    // Ends on readiness or at the limit without saying which; the caller shows the prompt in both
    // cases.
    return WaitUntil(engagement, [engagement, limit] {
        return engagement->IsCleverTapInitialized() || FrameLoop::Instance()->Time() >= limit;
    });
}

Task<> ShowSystemPrompt()
{
    EngagementService* service = EngagementService::Instance();
    // Must come before the prompt is requested, or an answer raised during that call would be
    // missed.
    const Task<> answered = NextRaise(service, service->PushPermissionResponded);
    Log::Info("[NotificationHelper]: CleverTap is ready, prompting for push permission.");
    service->PromptForPushPermission(true);
    Log::Info("[NotificationHelper]: CleverTap push permission prompt is shown.");
    co_await WhenAny(answered, Delay(AnswerPatience));
    Log::Info("[NotificationHelper]: CleverTap push permission prompt is closed.");
}

Task<> VisitSettings()
{
    OpenNotificationSettings();
    // Settings that answer on the spot never took the user away.
    if (IsNotificationPermissionGranted())
        co_return;

    const CompletionSource<> returned;
    // Owns the subscription below and lives only as long as this coroutine, so the handler is not
    // kept after the return or the time limit.
    const QObject visit;
    // Leaving for the settings reports a pause, which is ignored; only the resumption completes
    // the wait.
    ApplicationManager::Instance()->ApplicationPauseChanged.Subscribe(&visit, [returned](bool paused) {
        if (!paused)
            returned.SetResult();
    });
    co_await WhenAny(returned.GetTask(), Delay(AnswerPatience));
}

Task<> OfferSettings()
{
    Log::Info("[NotificationHelper]: Android version is less than 13, custom popup will be shown.");
    auto* dialog = PanelService::CreateDialog<DialogOkay>(DialogOkayType::Info);
    if (!dialog) {
        Log::Error("[NotificationHelper]: DialogOkay is null");
        co_return;
    }
    dialog->SetTitle(Language::GetValue("TXT_NOTIFICATION_PERMISSION_POPUP_TITLE"));
    dialog->SetDescription(Language::GetValue("TXT_NOTIFICATION_PERMISSION_POPUP_DESCRIPTION"));
    dialog->SetBtnText(Language::GetValue("TXT_DIALOG_BTN_SMALL_OKAY"));
    // The scheduled prompt of a later start comes while the curtain, which hides the dialog canvas, is closed.
    if (const auto* curtain = TransitionPanelHandler::Instance(); curtain && curtain->IsActive())
        Reparent(dialog, Stage::Instance()->LayerItem(Layer::Alerts));
    // The result of the visit is not passed on, because ForcePromptPermission() checks the
    // permission itself afterwards.
    if (co_await IsAccepted(*dialog))
        co_await VisitSettings();
}

} // namespace

bool IsNotificationPermissionGranted()
{
    return NotificationPermission::Instance()->IsGranted();
}

bool CanShowPromptPermission()
{
    return !IsNotificationPermissionGranted() && CurrentDayIndex() != LastNotificationSeenDayIndex();
}

void OpenNotificationSettings()
{
    NotificationPermission::Instance()->OpenSettings();
}

// The name is taken by value so that the coroutine keeps its own copy across the waits; a
// reference could dangle.
Task<> TryPromptInitialPermission(QString eventName)
{
    const int index = LocalPrefs::GetInt(CURRENT_INITIAL_PROMPT_INDEX);
    if (index < 0 || index >= std::ssize(PermissionPromptDays))
        co_return;

    const int gap = PermissionPromptDays[index];
    // With a gap of 3 and a last prompt on day 45000, day 45002 gives 2 and stops, while day 45003
    // gives 3 and asks. The wide type keeps the subtraction from overflowing, whatever value is
    // stored.
    const qint64 difference = qint64(CurrentDayIndex()) - LastNotificationSeenDayIndex();
    Log::Info("[NotificationHelper]: Trying to prompt initial permission with interval: {0} and day difference: {1}",
              gap, difference);
    if (difference < gap)
        co_return;

    // Counted before asking, so a prompt cut short by a restart has still used its place in the
    // schedule. A permission already granted uses it too, since that is checked in the next call.
    UpdateInitialPromptSeenIndex();
    co_await ForcePromptPermission(eventName);
}

void UpdateInitialPromptSeenIndex()
{
    // Widened before the addition, so that even the largest stored int does not overflow here.
    LocalPrefs::Set(CURRENT_INITIAL_PROMPT_INDEX, qint64(LocalPrefs::GetInt(CURRENT_INITIAL_PROMPT_INDEX)) + 1);
    LocalPrefs::Set(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, CurrentDayIndex());
}

Task<> TryPromptPermission(QString eventName)
{
    if (LastNotificationSeenDayIndex() == CurrentDayIndex())
        co_return;
    co_await ForcePromptPermission(eventName);
    // Noted after the prompt has ended, so one that runs past midnight UTC counts for the later
    // day. The schedule's index is left alone.
    LocalPrefs::Set(LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX, CurrentDayIndex());
}

Task<> ForcePromptPermission(QString eventName)
{
    Log::Info("[NotificationHelper]: Prompting for notification permission.");
    if (IsNotificationPermissionGranted())
        co_return;

    // Version 13 takes the system prompt, 12 the game's own dialog, and 0, which is no Android,
    // the last branch.
    if (const int version = AndroidVersion(); version >= FirstVersionWithPrompt) {
        co_await WaitForEngagementService();
        co_await ShowSystemPrompt();
    } else if (version > 0) {
        co_await OfferSettings();
    } else {
        // A desktop has no settings to send the user to; its engagement service answers for it.
        co_await ShowSystemPrompt();
    }

    // The prompts return no result, so the permission is read again to learn whether the user
    // agreed.
    if (!eventName.isEmpty() && IsNotificationPermissionGranted())
        EventPublisher::NotifyObservers(eventName);
}

Task<> TryDialogPromptNotificationPermission(std::function<Task<>()> buttonOkayAction)
{
    if (IsNotificationPermissionGranted())
        co_return;
    auto* dialog = PanelService::CreateDialog<DialogOkay>(DialogOkayType::NotificationPermission);
    // Without a dialog or a yes, the action is not run. It must hold a function, since calling an
    // empty std::function throws.
    if (dialog && co_await IsAccepted(*dialog))
        co_await Succeeds(buttonOkayAction());
}

} // namespace kestrova::NotificationHelper
