#pragma once

#include <QString>

/// The keys of LocalPrefs, and the list of further keys that a sign-out removes.
namespace kestrova::PlayerPrefConstants {

inline constexpr auto TOKEN = "Token";
inline constexpr auto UDID = "Udid";
inline constexpr auto FCM_PREF = "FCM";
inline constexpr auto APPLE_USER_ID_KEY = "StoreUserId";

inline constexpr auto PLAYER_PREFS_KVKK = "UserKVKK";
inline constexpr auto PLAYER_PREFS_TOS = "UserTOS";
inline constexpr auto PLAYER_PREFS_PERMISSION = "PermissionSend";
inline constexpr auto NOTIFICATION_PERMISSIONS = "NotificationPermissions";
inline constexpr auto PUSH_NOTIFICATION = "PushNotification";

inline constexpr auto CURRENT_LANGUAGE = "CurrentLanguage";
inline constexpr auto MAIN_MUSIC_STATUS = "MainMusicStatus";
inline constexpr auto SOUND_EFFECT_STATUS = "SoundEffectStatus";
inline constexpr auto SOUND_MUSIC_STATUS = SOUND_EFFECT_STATUS;

inline constexpr auto REGION_CACHE = "RegionCache";
inline constexpr auto IP_CACHE = "IPCache";
inline constexpr auto CITY_CACHE = "CityCache";

inline constexpr auto MISSION_NAME = "MissionName";
inline constexpr auto PARTNERSHIP_SEEN_DATA = "PARTNERSHIP_SEEN";
inline constexpr auto PENALTY_TUTORIAL_PLAYED = "penalty_tutorial_played";
/// Followed by the user's id.
inline constexpr auto SAVED_FILTER_PREF = "SavedFilter";
/// Followed by the ids of the user and the week. Stored files have this spelling.
inline constexpr auto PROTECTION_ANIMATION_PLAYED = "ParotectionAnimationPlayed";

// The debug options.
inline constexpr auto SR_CUSTOM_TOKEN_PREF = "CustomToken";
inline constexpr auto SR_CUSTOM_DEVICE_ID_PREF = "CustomDeviceID";
inline constexpr auto SR_SERVER_TYPE_PREF = "SR_ServerType";
inline constexpr auto SR_CUSTOM_IP_PREF = "SR_CustomIP";
inline constexpr auto SKIP_TUTORIAL = "skip_tutorial";
inline constexpr auto DAY_COUNT = "dayCount";

/// Lists `key` for removal at a sign-out during this run.
void AddDeleteOnUserChanged(const QString& key);
/// Removes the listed keys and empties the list.
void DeleteOnUserChangedPrefs();

} // namespace kestrova::PlayerPrefConstants
