#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "foundation/queue/QueueItem.h"
#include "game/sequences/Sequence.h"
#include "net/ServerManager.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/SeasonRecords.h"

#include <set>

namespace kestrova {

/// Turns what the server pushes as a session begins into steps of the action queue, so that the popups come one after
/// another.
class InitialPanelReferrer : public Service<InitialPanelReferrer>
{
public:
    InitialPanelReferrer();

    /// Whether this session has had its announcements. A restart clears it, and so must a sign-out.
    bool isPublicNoticeDialog = false;

    /// An announcement reported as shown does not come again in this run, even if the server never heard of it.
    void NoteShown(const Guid& id) { _shown.insert(id); }
    /// After a restart or a sign-out: the gifts under way stop, unmarked.
    void EndSession();

private:
    /// The gifts under way stop, unmarked.
    void EndGifts();
    void OnInitialData(const ReceiveDataInitial& data);
    void ShowDailyLoginPopup(const std::optional<DataDailyLoginPopup>& popup);
    void OnWeeklyRankingInfo(const std::optional<ReceiveFirstThreeData>& result, ErrorByte error);
    void OnNewBadges(const OptionalList<ReceiveDataDialogBadge>& badges, ErrorByte error);
    void InitialRewardPopupsAction(const OptionalList<InitialRewardPopupData>& rewards, ErrorByte error);
    void OnGetShouldOpenQuestPanel();
    Task<> OnShowAnnouncementResponse(OptionalList<AnnouncementData> announcements);

    Task<> QueueAnnouncement(AnnouncementData announcement);
    Task<> QueueLegendGift(Guid id);
    Task<> GiveProtectionCard(Guid id);
    Task<> GiveLegendGift(Guid id);
    /// Items of one name and detail fold into one.
    void Enqueue(const QString& name, const QString& detail, int priority, std::function<Task<>()> step,
                 TargetPanel target = TargetPanel::Home);

    Sequence _protectionSequence;
    Sequence _legendGiftSequence;
    CancellationSource _session;
    std::set<Guid> _shown;
    std::optional<Guid> _shownBy; // the user whose announcements those are
};

} // namespace kestrova
