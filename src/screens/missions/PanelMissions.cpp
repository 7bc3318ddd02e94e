/*
 * Asks for the missions each time the screen is shown and draws a card for each one from the
 * answer. The handler passes the list to ShowMissions, a coroutine that adds at most one card a
 * frame and whose _building token ends an older run when a newer answer comes. Once the season has
 * finished, SeasonEnd decides which missions are left out and which are shown as done.
 */
#include "screens/missions/PanelMissions.h"

#include "engine/scene/Items.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/missions/SeasonEnd.h"
#include "screens/missions/ViewMissionsBase.h"
#include "ui/dialogs/Dialogs.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

// The custom flag is tested first and wins over the action: a custom mission that leads to
// WeeklyAds gets the custom card, not the watch-and-earn one. The references stay valid because
// the meta-objects are static.
const QMetaObject& CardKind(const ReceiveDataMissions& mission)
{
    if (mission.IsCustom)
        return ViewMissionsCustomBase::staticMetaObject;
    if (mission.ButtonAction == PanelTypes::FootballSeerWoman)
        return ViewMissionBaseWomenLeague::staticMetaObject;
    if (mission.ButtonAction == PanelTypes::ViRivo)
        return ViewMissionBaseViRivo::staticMetaObject;
    if (mission.ButtonAction == PanelTypes::WeeklyAds)
        return ViewMissionsWatchEarn::staticMetaObject;
    return ViewMissionsBase::staticMetaObject;
}

} // namespace

void PanelMissions::Initialize()
{
    StandalonePanel::Initialize();
    SoundManager::MainSoundAction({.primary = true});
}

void PanelMissions::Registration()
{
    StandalonePanel::Registration();
    // The missions and the budget screen share this list: every answer redraws it, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetMissions>(this, &PanelMissions::OnGetMissionsResponse);
    scroolbar->Scrolled.Subscribe(this, [this] { ScrollEventActionTutorial.Raise(); });
}

void PanelMissions::OnShown()
{
    StandalonePanel::OnShown();
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
    ServerManager& server = *ServerManager::Instance();
    server.Send<Opcodes::OpenPanel>(int(PanelTypes::Missions), {.showLoading = false});
    // Sent on every showing rather than once at initialization, so a return to the screen brings
    // fresh cards.
    server.Send<Opcodes::GetMissions>();
}

void PanelMissions::OnStart()
{
    StandalonePanel::OnStart();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

TitleHeaderView::Data PanelMissions::TitleHeaderData()
{
    return {.title = Language::GetValue("TXT_PANEL_MISSIONS_HEADER_TITLE")};
}

void PanelMissions::OnGetMissionsResponse(const OptionalList<ReceiveDataMissions>& datas, ErrorByte error)
{
    if (error) {
        // The scroll event goes out before the screen closes, so whoever waits for a scroll is
        // released although the fetch failed.
        Dialogs::ShowError(Language::GetValue("MissionsServerError")).BtnOkClicked.Subscribe(this, [this] {
            ScrollEventActionTutorial.Raise();
            DeActivate();
        });
        return;
    }
    // An answer without a list counts as an empty one and clears the cards.
    ShowMissions(datas.value_or(std::vector<ReceiveDataMissions>()));
}

// A later answer (a card asks again after an advert) replaces the cards instead of adding a second set.
Task<> PanelMissions::ShowMissions(std::vector<ReceiveDataMissions> missions)
{
    // The missions are taken by value because this coroutine goes on over later frames, when the
    // handler's list may be gone.
    const CancellationToken token = _building.Renew();
    DestroyChildren(missionsContent);
    // Read once, so all the cards of one build agree on whether the season is over.
    const bool seasonFinished = UserManager::Instance()->IsSeasonFinished();
    for (ReceiveDataMissions& mission : missions) {
        if (SeasonEnd::IsIgnored(mission.ButtonAction, seasonFinished))
            continue;
        // Ignoring is tested before this, so a mission on both lists gets no card. The change
        // touches only this run's own copy.
        if (SeasonEnd::IsDisabled(mission.ButtonAction, seasonFinished))
            mission.IsCompleted = true;
        // Waiting comes after the filter, so a skipped mission costs no frame, and before the
        // card, so a cancelled run adds no more.
        co_await NextFrame(token);
        auto* card = qobject_cast<ViewMissionsBase*>(Factory::GetObject(CardKind(mission), missionsContent, 0));
        if (card)
            card->SetData(mission);
    }
}

} // namespace kestrova
