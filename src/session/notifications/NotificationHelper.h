#pragma once

#include "core/Task.h"

/// Decides when to ask the user to allow notifications, and asks.
namespace kestrova::NotificationHelper {

inline constexpr auto LAST_PERMISSION_PROMPY_SEEN_DAY_INDEX = "LastNotificationSeenDayIndex";
inline constexpr auto CURRENT_INITIAL_PROMPT_INDEX = "CurrentInitialPromptIndex";

bool IsNotificationPermissionGranted();
/// Whether the permission is missing and has not been asked for today. Days change at midnight UTC.
bool CanShowPromptPermission();
void OpenNotificationSettings();

/// The scheduled prompt: at once after installation, then after 3, 7 and 15 more days.
Task<> TryPromptInitialPermission(QString eventName);
/// Counts a scheduled prompt as made today.
void UpdateInitialPromptSeenIndex();
/// Asks at most once a day.
Task<> TryPromptPermission(QString eventName);
/// Asks unless the permission is granted. A grant is reported as `eventName`, if there is one.
Task<> ForcePromptPermission(QString eventName);

/// The game's own question ahead of a prompt. If the user agrees, it lasts until `buttonOkayAction` has ended.
Task<> TryDialogPromptNotificationPermission(std::function<Task<>()> buttonOkayAction);

} // namespace kestrova::NotificationHelper
