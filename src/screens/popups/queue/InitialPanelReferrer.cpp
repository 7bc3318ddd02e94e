#include "screens/popups/queue/InitialPanelReferrer.h"

#include "analytics/EventsConstants.h"
#include "core/Async.h"
#include "core/Log.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/JokerService.h"
#include "protocol/records/QuestionRecords.h"
#include "screens/popups/PopupActions.h"
#include "screens/popups/announcements/AnnouncementCategoryTypes.h"
#include "screens/popups/queue/PopupSteps.h"
#include "screens/tutorial_gifts/GiftSteps.h"
#include "session/GameManager.h"
#include "session/notices/NewUserAnnouncement.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

/// The rest of the announcements wait behind a legend gift for this long at most.
constexpr Seconds SeasonsWait = 10s;

} // namespace

InitialPanelReferrer::InitialPanelReferrer()
    : _protectionSequence(GiftSteps::ProtectionGift()), _legendGiftSequence(GiftSteps::LegendGift())
{
    GameManager::GameRestartAction.Subscribe(this, &InitialPanelReferrer::EndSession);
    // A restart, a sign-out and the forced notification clear the screen of tutorials, and the gifts are theirs.
    GameManager::ResettingTutorials.Subscribe(this, &InitialPanelReferrer::EndGifts);
    GameManager::InitialDataReceivedAction.Subscribe(this, &InitialPanelReferrer::OnInitialData);

    ServerManager* server = ServerManager::Instance();
    // The server sends these unasked.
    server->RegisterHandler<Opcodes::GetDailyLoginPopup>(this, &InitialPanelReferrer::ShowDailyLoginPopup);
    server->RegisterHandler<Opcodes::WeeklyRankingInfo>(this, &InitialPanelReferrer::OnWeeklyRankingInfo);
    server->RegisterHandler<Opcodes::ShowAnnouncement>(this, &InitialPanelReferrer::OnShowAnnouncementResponse);
    server->RegisterHandler<Opcodes::NewBadges>(this, &InitialPanelReferrer::OnNewBadges);
    server->RegisterHandler<Opcodes::InitialRewardPopups>(this, &InitialPanelReferrer::InitialRewardPopupsAction);
    server->RegisterHandler<Opcodes::GetShouldOpenQuestionPanel>(
        this, [this](const std::optional<ReceiveDataQuestion>& question) {
            if (question)
                OnGetShouldOpenQuestPanel();
        });
}

void InitialPanelReferrer::EndSession()
{
    isPublicNoticeDialog = false;
    EndGifts();
    // What a new user was promised belongs to that session's account; the server says it again until it is marked.
    NewUserAnnouncement* promised = NewUserAnnouncement::Instance();
    promised->Budget = 0;
    promised->Id = {};
}

void InitialPanelReferrer::EndGifts()
{
    _session.Renew();
    _protectionSequence.Cancel();
    _legendGiftSequence.Cancel();
}

void InitialPanelReferrer::OnInitialData(const ReceiveDataInitial& data)
{
    if (std::exchange(_shownBy, data.userId) != data.userId)
        _shown.clear();
    if (!SessionWeek::Instance()->IsSeasonFinished())
        ServerManager::Instance()->Send<Opcodes::GetDailyLogin>({.showLoading = false});
}

void InitialPanelReferrer::ShowDailyLoginPopup(const std::optional<DataDailyLoginPopup>& popup)
{
    if (popup && !SessionWeek::Instance()->IsSeasonFinished())
        Enqueue("DailyLogin", {}, Priority::DailyLogin, std::bind(PopupSteps::DailyLogin, *popup));
}

void InitialPanelReferrer::OnWeeklyRankingInfo(const std::optional<ReceiveFirstThreeData>& result, ErrorByte error)
{
    if (error || !result)
        return;
    Enqueue("WeeklyRanking", {}, Priority::WeeklyRanking, std::bind(PopupSteps::WeeklyRanking, *result));
    Enqueue("PointNotificationPrompt", {}, Priority::PostWeeklyRanking,
            [] { return NotificationHelper::TryPromptPermission(EventsConstants::NOTIFICATION_POINT_ALLOW); });
}

void InitialPanelReferrer::OnNewBadges(const OptionalList<ReceiveDataDialogBadge>& badges, ErrorByte error)
{
    if (!error && !Items(badges).empty())
        Enqueue("Badges", ToJson(*badges), Priority::Badge, std::bind(PopupSteps::Badges, *badges));
}

void InitialPanelReferrer::InitialRewardPopupsAction(const OptionalList<InitialRewardPopupData>& rewards,
                                                     ErrorByte error)
{
    if (error)
        return;
    for (const InitialRewardPopupData& reward : Items(rewards))
        Enqueue("Reward", ToJson(reward), Priority::Rewards, std::bind(PopupSteps::Reward, reward));
}

void InitialPanelReferrer::OnGetShouldOpenQuestPanel()
{
    // The question screen asks under the same opcode as it opens, and would then open again and again.
    if (!PanelService::IsOpening(PanelTypes::DailyQuestion) && !PanelService::IsOpening(PanelTypes::DailyQuestionAd))
        Enqueue("DailyQuestion", {}, Priority::Default, PopupSteps::DailyQuestion);
}

Task<> InitialPanelReferrer::OnShowAnnouncementResponse(OptionalList<AnnouncementData> announcements)
{
    if (!announcements || std::exchange(isPublicNoticeDialog, true))
        co_return;
    std::ranges::stable_sort(*announcements, {}, &AnnouncementData::Order);
    for (const AnnouncementData& announcement : *announcements) {
        if (_shown.contains(announcement.Id)) {
            Log::Info("[InitialPanelReferrer] Announcement {0} has been shown already.", announcement.Id.ToString());
        } else if (announcement.TagType == TagType::NewUsers && announcement.ExtraBudget) {
            NewUserAnnouncement::Instance()->Budget = *announcement.ExtraBudget;
            NewUserAnnouncement::Instance()->Id = announcement.Id;
        } else {
            co_await QueueAnnouncement(announcement);
        }
    }
}

Task<> InitialPanelReferrer::QueueAnnouncement(AnnouncementData announcement)
{
    const auto queue = [&](Task<> (*step)(AnnouncementData), TargetPanel target = TargetPanel::Home) {
        Enqueue("Announcement", announcement.Id.ToString(), Priority::Announcements, std::bind(step, announcement),
                target);
    };
    switch (static_cast<AnnouncementCategoryTypes>(announcement.Category)) {
    case AnnouncementCategoryTypes::Default:
        queue(PopupSteps::Notice, announcement.isShowHomePanel ? TargetPanel::Home : TargetPanel::CreateTeam);
        break;
    case AnnouncementCategoryTypes::Dynamic:
        queue(PopupSteps::Flyer);
        break;
    case AnnouncementCategoryTypes::OctopusPaul:
    case AnnouncementCategoryTypes::WelcomeGift:
        queue(PopupSteps::Poster);
        break;
    case AnnouncementCategoryTypes::LegendPartnership:
        queue(PopupSteps::Partnership);
        break;
    case AnnouncementCategoryTypes::LuckyBall:
        queue(PopupSteps::LuckyBall);
        break;
    case AnnouncementCategoryTypes::ProtectionGift:
        Enqueue("ProtectionGift", announcement.Id.ToString(), Priority::Announcements,
                [this, id = announcement.Id] { return GiveProtectionCard(id); });
        JokerService::Instance()->DisableProtectionCard = true;
        break;
    case AnnouncementCategoryTypes::LegendGift:
        co_await QueueLegendGift(announcement.Id);
        break;
    }
}

Task<> InitialPanelReferrer::QueueLegendGift(Guid id)
{
    const CancellationToken session = _session.Token();
    const Task<> seasons = EnvironmentVariable::Construction()->ResponseReceivedCompletionSource();
    const bool isKnown = co_await Succeeds(WithTimeout(seasons, SeasonsWait));
    session.ThrowIfCancelled();
    // A gift that stays unmarked comes again in the next session.
    if (!isKnown)
        co_return;
    if (LegendStatus::Instance()->IsLegend())
        Enqueue("LegendGift", id.ToString(), Priority::Announcements, [this, id] { return GiveLegendGift(id); });
    else
        MarkAnnouncementAsShown(id);
}

Task<> InitialPanelReferrer::GiveProtectionCard(Guid id)
{
    JokerService::Instance()->DisableProtectionCard = false;
    const CancellationToken session = _session.Token();
    const Subscription restart = session.OnCancelled([] { JokerService::Instance()->DisableProtectionCard = true; });
    // A gift that could not be given, such as one with nobody on the pitch, or that was stopped with the session, is
    // one of the outcomes expected: it stays unmarked and comes again.
    const bool given =
        co_await SucceedsElseWarns(_protectionSequence.ExecuteAsync(), "The protection card's gift was not given");
    GiftSteps::RemoveOverlay();
    if (given && !session.IsCancelled())
        MarkAnnouncementAsShown(id);
    restart.Cancel();
}

Task<> InitialPanelReferrer::GiveLegendGift(Guid id)
{
    // The store's own tutorial must not begin in the middle of the gift.
    const bool hadStoreTutorial = TutorialFlags::Instance()->IsPanelStoreTutorial();
    TutorialFlags::Instance()->SetIsPanelStoreTutorial(true);
    const CancellationToken session = _session.Token();
    const bool given = co_await SucceedsElseWarns(_legendGiftSequence.ExecuteAsync(), "The legend gift was not given");
    // However the gift ended, the user is a legend again and the legend offer has its price back. The store's tutorial
    // is as it was, unless what stopped the gift has settled the tutorials itself (the forced notice finishes them
    // all; a new session brings them).
    GiftSteps::RemoveOverlay();
    GiftSteps::RestoreLegendOffers();
    LegendStatus::Instance()->SetTutorialLegendState(false);
    if (!session.IsCancelled())
        TutorialFlags::Instance()->SetIsPanelStoreTutorial(hadStoreTutorial);
    if (given && !session.IsCancelled())
        MarkAnnouncementAsShown(id);
}

void InitialPanelReferrer::Enqueue(const QString& name, const QString& detail, int priority,
                                   std::function<Task<>()> step, TargetPanel target)
{
    // A message pushed again, or the same reward twice, is one popup.
    ActionQueueService::Instance()->Enqueue({name, this, std::move(step), target, {}, name + ':' + detail}, priority);
}

} // namespace kestrova
