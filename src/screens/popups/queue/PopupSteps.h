#pragma once

#include "core/Task.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/SeasonRecords.h"

/// The steps that InitialPanelReferrer queues. Each shows one popup and ends when that has closed, or at once if its
/// screen is not registered.
namespace kestrova::PopupSteps {

Task<> DailyLogin(DataDailyLoginPopup popup);
Task<> DailyQuestion();
Task<> WeeklyRanking(ReceiveFirstThreeData result);
Task<> Badges(std::vector<ReceiveDataDialogBadge> badges);
Task<> Reward(InitialRewardPopupData reward);

Task<> Notice(AnnouncementData announcement);
Task<> Flyer(AnnouncementData announcement);
Task<> Poster(AnnouncementData announcement);
Task<> Partnership(AnnouncementData announcement);
Task<> LuckyBall(AnnouncementData announcement);

} // namespace kestrova::PopupSteps
