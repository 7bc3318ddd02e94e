/*
 * Connects the squad screen and its dialogs to the rest of the program. RegisterSquadFeature tells
 * the panel providers how to create and refill the screen, supplies the popups that follow a save
 * and answers the pitch's requests for dialogs. Opening the screen first makes sure that the
 * squads are loaded, then creates it and hands it its data.
 */
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/squad/dialogs/CreateTeamNotification.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerInfo.h"
#include "screens/squad/dialogs/DialogCreateTeamJokerProducts.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {
namespace {

/// A link may ask for the screen before the squads are there, or after their fetch has failed.
Task<> FetchSquadsIfMissing()
{
    if (SquadService::Instance()->IsReady())
        co_return;
    // The weeks have to be set before the squads are fetched.
    co_await Providers::WaitFor([] { return EnvironmentVariable::Instance()->IsWeeksSet(); });
    co_await PanelService::WhileConnected(SquadService::Instance()->Initialize());
    // The end of Initialize does not prove success, so readiness is tested again before the user
    // is told of a failure.
    if (SquadService::Instance()->IsReady())
        co_return;
    Dialogs::ShowError(Language::GetValue("ServerError"));
    // The exception ends OpenSquadScreen before a screen is created, so none appears without
    // squads.
    throw Error("The squads could not be fetched");
}

PanelTask OpenSquadScreen(std::shared_ptr<PanelCreateTeamProvider::Data> data)
{
    co_await FetchSquadsIfMissing();
    auto& screen = Providers::Create<PanelCreateTeam>();
    screen.SetData(*data);
    co_return &screen;
}

Task<bool> ShowWeeklyPointPopup()
{
    auto& dialog = Providers::Create<TutorialPointRewardDialog>();
    dialog.SetSquadDialogConfigs();
    dialog.SetAutoClose(true);
    const CompletionSource<bool> confirmed;
    // The callbacks hold copies of the completion source because this function returns its task
    // while the dialog is still open.
    dialog.BtnOkClicked.Subscribe(&dialog, [confirmed] { confirmed.SetResult(true); });
    // Closing the dialog without OK must complete the task as well, or whoever awaits it would
    // wait for ever.
    dialog.DeActivated.Subscribe(&dialog, [confirmed] { confirmed.SetResult(false); });
    return confirmed.GetTask();
}

} // namespace

void RegisterSquadFeature(ServiceStack& services)
{
    using Data = PanelCreateTeamProvider::Data;
    Providers::CustomWithData<Data>(PanelTypes::CreateTeam, OpenSquadScreen);
    // A screen that is already open gets new data through SetData, which keeps a week once
    // selected.
    Providers::Refill<PanelCreateTeam, Data>(PanelTypes::CreateTeam, &PanelCreateTeam::SetData);
    Providers::DefaultData(PanelTypes::CreateTeam, [] { return Data{}; });
    Providers::QueueTarget(PanelTypes::CreateTeam, TargetPanel::CreateTeam);

    PopupAfterSaveSquad::Instance()->SetPopups({
        .weeklyPoint = ShowWeeklyPointPopup,
        .jokerSuggestion = [](JokerRewardTypes joker) { return DialogCreateTeamJokerInfo::Show(joker).Closed(); },
    });

    // This plain object serves as the subscriber for the requests below, which belong to the
    // feature and not to any one screen.
    QObject* feature = &services.Add<QObject>();
    PitchRequests::JokerInfo.Subscribe(feature, [](JokerRewardTypes joker) { DialogCreateTeamJokerInfo::Show(joker); });
    PitchRequests::JokerProducts.Subscribe(feature, [] { DialogCreateTeamJokerProducts::Show(); });
    PitchRequests::SavingOffNotice.Subscribe(feature, [] { Providers::Create<CreateTeamNotification>(); });
}

} // namespace kestrova
