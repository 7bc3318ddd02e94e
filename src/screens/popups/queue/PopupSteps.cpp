/*
 * Shows one popup or panel per function and hands back a task that lasts until it closes, which is
 * how the caller keeps popups from overlapping. Dialogs are created, filled and then waited on
 * through Closed, while panels go through UntilClosed. Each step takes its data by value, so it
 * does not depend on the caller's copy while the popup is open.
 */
#include "screens/popups/queue/PopupSteps.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "core/Log.h"
#include "game/squad/BudgetService.h"
#include "screens/popups/PopupActions.h"
#include "screens/popups/achievements/DialogEarnedBadge.h"
#include "screens/popups/achievements/DialogFirstThree.h"
#include "screens/popups/announcements/DialogDynamicAnnouncement.h"
#include "screens/popups/announcements/DialogOctopusAnnouncement.h"
#include "screens/popups/announcements/DialogRewardPopup.h"
#include "screens/popups/partners/DialogLegendPartnerShip.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova::PopupSteps {

namespace {

// Waits for the panel to open and then for its next DeActivated. If the panel is gone or hidden by
// the time the opening completes, the wait ends at once, because a DeActivated that has already
// passed might never be raised again.
Task<> UntilClosed(PanelTask opening)
{
    if (const QPointer<MyUI> panel = co_await opening; panel && panel->isVisible())
        co_await NextRaise(panel.data(), panel->DeActivated);
}

void ReportDailyLogin(const DataDailyLoginPopup& popup)
{
    // Sent before the gift is looked up, so the opening counts even when no gift fits the day.
    EventPublisher::NotifyObservers(EventsConstants::DAILY_LOGIN_OPEN);
    const DataFollowUp streak = popup.DataFollowUp.value_or(DataFollowUp());
    const auto& gifts = Items(streak.DataDailyLoginGiftList);
    // TodayIndex counts from 1 while the list counts from 0. With seven gifts, day 7 reads
    // gifts[6], days 0 and 8 are only logged, and an empty list turns down any day.
    if (streak.TodayIndex < 1 || streak.TodayIndex > std::ssize(gifts))
        return Log::Warning("[InitialPanelReferrer] There is no daily-login gift for day {0}.", streak.TodayIndex);
    KinesisEventsObject::Instance()->SendDiffEvent({.itemAmount = gifts[streak.TodayIndex - 1].Prize,
                                                    .reason = "daily-login",
                                                    .reasonStep = streak.TodayIndex,
                                                    .lastValue = BudgetService::Instance()->GetMaxBudget()});
}

} // namespace

Task<> DailyLogin(DataDailyLoginPopup popup)
{
    // Checked before the report, so that a screen that cannot open is not counted as opened.
    if (!PanelService::IsRegistered(PanelTypes::DailyLogin))
        return Completed();
    ReportDailyLogin(popup);
    return UntilClosed(PanelService::OpenPanel(PanelTypes::DailyLogin, PanelDailyLoginProvider::Data{popup}));
}

Task<> DailyQuestion()
{
    if (!PanelService::IsRegistered(PanelTypes::DailyQuestion))
        return Completed();
    return UntilClosed(PanelService::OpenPanel(PanelTypes::DailyQuestion));
}

Task<> WeeklyRanking(ReceiveFirstThreeData result)
{
    auto& dialog = Providers::Create<DialogFirstThree>();
    dialog.SetData(result);
    dialog.BtnOkClicked.Subscribe(&dialog, &Dialog::Destroy);
    return dialog.Closed();
}

Task<> Badges(std::vector<ReceiveDataDialogBadge> badges)
{
    auto& dialog = Providers::Create<DialogEarnedBadge>();
    dialog.SetData(badges);
    dialog.BtnCloseClicked.Subscribe(&dialog, &Dialog::Destroy);
    return dialog.Closed();
}

Task<> Reward(InitialRewardPopupData reward)
{
    auto& dialog = Providers::Create<DialogRewardPopup>();
    dialog.Init(reward);
    return dialog.Closed();
}

Task<> Notice(AnnouncementData announcement)
{
    auto& dialog = Providers::Create<DialogPublicNotice>();
    dialog.SetTitleImageUrl(announcement.TitleImageUrl);
    dialog.SetContent(announcement);
    dialog.SetShowHomePanel(announcement.isShowHomePanel);
    dialog.SetInfo();
    return dialog.Closed();
}

Task<> Flyer(AnnouncementData announcement)
{
    auto& dialog = Providers::Create<DialogDynamicAnnouncement>();
    dialog.SetAnnouncementData(announcement);
    return dialog.Closed();
}

Task<> Poster(AnnouncementData announcement)
{
    auto& dialog = Providers::Create<DialogOctopusAnnouncement>();
    // It hides while its pictures load, which must not count as its closing.
    dialog.SetAnnouncementData(announcement);
    return dialog.Closed();
}

Task<> Partnership(AnnouncementData announcement)
{
    auto& dialog = Providers::Create<DialogLegendPartnerShip>();
    // The pictures for the background and the button are not set here. The action travels as a
    // number, which Fill casts back to PanelTypes.
    dialog.SetData({.ImageUrl = announcement.TitleImageUrl,
                    .Title = announcement.Title,
                    .Description = announcement.Description,
                    .ButtonText = announcement.FirstBtnText,
                    .OpenPanelType = EnumNumber(announcement.FirstBtnAction)});
    // The dialog marks this ID as shown when it hides, so it is set before the wait begins.
    dialog.SetID(announcement.Id);
    return dialog.Closed();
}

// The announcement is needed again after the wait, so the coroutine must own it; a reference could
// dangle by then. It is marked as shown even if the opening gave no visible panel, since
// UntilClosed then simply returns.
Task<> LuckyBall(AnnouncementData announcement)
{
    co_await UntilClosed(PanelService::OpenPanel(PanelTypes::LuckyBall, PanelLuckyBallProvider::Data{announcement}));
    MarkAnnouncementAsShown(announcement.Id);
}

} // namespace kestrova::PopupSteps
