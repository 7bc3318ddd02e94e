#pragma once

#include "devserver/handlers/Call.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/SeasonRecords.h"
#include "protocol/records/SystemRecords.h"

namespace kestrova::devserver {

inline constexpr int AnnouncementCategoryCount = 8;
inline constexpr int ProtectionGiftCategory = 5;
inline constexpr int LegendGiftCategory = 6;

// What the server has to tell a player, in the language of the connection.
AnnouncementData Announcement(const Caller& caller, int category);
// The welcome that promises a new player the extra budget of the first squad, until the client marks it as shown.
std::optional<AnnouncementData> NewUserWelcome(const Caller& caller);
GenericNotificationData ForcedNotice(const Caller& caller, PopupType type);
InitialRewardPopupData WeeklyGiftPopup(const Caller& caller);
DataServerByVersion MaintenanceNotice();
// The partner's welcome to its sponsored league.
DataPopUp LeagueWelcome(const Caller& caller);

// Both are about the last week played, and need a signed-in caller.
ReceiveFirstThreeData WeeklyResult(const Caller& caller);
std::vector<ReceiveDataDialogBadge> EarnedBadges(const Caller& caller);

} // namespace kestrova::devserver
