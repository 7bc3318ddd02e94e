/*
 * Runs the tutorial steps that follow the first squad save: the reward, the team name, the crest,
 * the stadium and the way back. Two routes lead through them. Without saved players, the reward's
 * OK button starts a chain in which the choice made in each dialog starts the next step. With
 * saved players, each sequence item looks at the profile and the tutorial flags and either opens
 * its dialog at once or subscribes to the choice in the dialog before it. Steps are started from
 * event handlers and not awaited there, so the cancellation token is tested again before a late
 * choice opens anything.
 */
#include "screens/tutorial_main/MainTutorialProfileItems.h"

#include "core/Async.h"
#include "core/Error.h"
#include "core/Log.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/customisation/editors/EditorDialogs.h"
#include "screens/popups/editors/DialogUsernameChanging.h"
#include "screens/rewards/TutorialPointRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/tutorial_main/MainTutorialStep.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserProfile.h"

#include <nlohmann/json.hpp>

namespace kestrova {

using namespace TutorialConstants;
using namespace MainTutorialStep;

namespace {

/// The steps after the first save, in their order.
enum class AfterSave
{
    // A new value needs a case in RunChain and a place in MissingSteps, which sets the order in
    // which steps run.
    Naming,
    Crest,
    Stadium,
    BackButton
};
/// What is left to do, when the steps follow one another by themselves.
using Chain = std::vector<AfterSave>;

bool IsNamed()
{
    return UserProfile::Instance()->AccountDetails().IsUsernameChanged();
}

// Looks at the default squad only; players in another squad do not count.
bool HasSavedPlayers()
{
    return !SquadService::Instance()->GetSquad(DefaultSquadIndex).Players.empty();
}

/// What a user without a saved squad has still to do after the save: the first missing step and those after it.
Chain MissingSteps()
{
    // A named user with a stadium but no crest gets {Crest, BackButton}; one with nothing done
    // gets all four steps.
    Chain chain;
    if (!IsNamed())
        chain.push_back(AfterSave::Naming);
    if (!TutorialFlags::Instance()->TutorialArmaSetted())
        chain.push_back(AfterSave::Crest);
    if (!TutorialFlags::Instance()->TutorialStadiumSetted())
        chain.push_back(AfterSave::Stadium);
    // Added whatever the flags say, so the chain is not empty and ends on the way back.
    chain.push_back(AfterSave::BackButton);
    return chain;
}

// Declared ahead because the calls form a circle: RunChain starts a step, the step calls Continue,
// and Continue calls RunChain.
Task<> RunChain(Chain chain, CancellationToken token);

/// Runs what is left of the chain, if anything.
void Continue(Chain rest, CancellationToken token)
{
    // An empty rest ends the chain here, which RunChain relies on. The token is tested because the
    // user's choice can come long after the tutorial was cancelled. The new step's task is not
    // awaited, so the caller returns without waiting for it.
    if (!rest.empty() && !token.IsCancelled())
        RunChain(std::move(rest), token);
}

/// A dialog after the save: the step points at it, and once the user has chosen in it, reports and goes on.
template <class D, class Choice>
Task<> PointAtDialog(QPointer<D> dialog, QList<QPointer<QQuickItem>> masks, QString stepId, Event<Choice> D::*chosen,
                     std::function<QString(const Choice&)> describe, QString stepName, Chain rest,
                     CancellationToken token)
{
    Require(dialog.data(), "The tutorial's dialog");
    // The masks come in as QPointers and are turned into plain pointers only here, right before
    // use; an item destroyed by then gives null.
    QList<QQuickItem*> holes;
    for (const QPointer<QQuickItem>& mask : masks)
        holes.append(mask);
    co_await Show(stepId, holes, dialog->GetButton(), token);
    // The dialog can be destroyed while the overlay opens. There is then no choice to wait for,
    // and the rest of the chain is not started.
    if (!dialog)
        co_return;
    (dialog->*chosen).Subscribe(dialog.data(), [describe, stepName, rest, token](const Choice& choice) {
        // Reported before the next step starts, so the reports keep the order of the steps.
        Report(stepName, describe(choice));
        Continue(rest, token);
    });
}

Task<> NamingStep(Chain rest, CancellationToken token)
{
    // The dialog may be null here, hence the test around GetMask; PointAtDialog then checks the
    // dialog itself before using it.
    const QPointer dialog = PanelService::CreateDialog<DialogUsernameChanging>(DialogProfileInfoType::Tutorial);
    return PointAtDialog<DialogUsernameChanging, QString>(
        dialog, {dialog ? dialog->GetMask() : nullptr}, TUTORIAL_CREATE_TEAM_9,
        &DialogUsernameChanging::UsernameChanged, [](const QString& name) { return name; }, TEAM_NAME, std::move(rest),
        token);
}

Task<> CrestStep(Chain rest, CancellationToken token)
{
    // Tested again although MissingSteps has filtered already, since the flag may have been set
    // after the chain was built. The step is then skipped, but the rest still runs: {Stadium,
    // BackButton} goes straight on to the stadium.
    if (TutorialFlags::Instance()->TutorialArmaSetted()) {
        Continue(std::move(rest), token);
        return Completed();
    }
    const QPointer dialog = PanelService::CreateDialog<DialogSetArma>();
    return PointAtDialog<DialogSetArma, DataSetUserEmblem>(dialog, {dialog.data()}, TUTORIAL_CREATE_TEAM_10,
                                                           &DialogSetArma::ArmaSelected, MainTutorial12_SetArma::ToJson,
                                                           CREST, std::move(rest), token);
}

Task<> StadiumStep(Chain rest, CancellationToken token)
{
    if (TutorialFlags::Instance()->TutorialStadiumSetted()) {
        Continue(std::move(rest), token);
        return Completed();
    }
    const QPointer dialog = PanelService::CreateDialog<DialogSetStadium>();
    // With an empty rest the choice is only reported; MainTutorial14_GreatRewardsDialog then hears
    // the same event and shows the way back.
    return PointAtDialog<DialogSetStadium, DataSetUserStadium>(
        dialog, {dialog.data()}, TUTORIAL_CREATE_TEAM_11, &DialogSetStadium::StadiumSelected,
        MainTutorial13_SetStadium::ToJson, STADIUM, std::move(rest), token);
}

Task<> PointAtBackButton(CancellationToken token)
{
    const PanelCreateTeam* screen = PanelCreateTeam::Instance();
    QQuickItem* back = screen ? screen->BackButton() : nullptr;
    // Without its target the step would be an overlay on which any press counts.
    if (!back)
        throw Error("The squad screen's back button is missing");
    const QPointer<TutorialMask> mask = co_await Show(TUTORIAL_CREATE_TEAM_13, {back}, nullptr, token);
    mask->Clicked.Subscribe(mask.data(), [] {
        // The screen is looked up again at the press, as the one found above may have gone by
        // then.
        if (PanelCreateTeam* screen = PanelCreateTeam::Instance())
            screen->TutorialBackButtonClicked = true;
    });
}

Task<> BackButtonStep(CancellationToken token)
{
    // MainTutorial14_GreatRewardsDialog calls this from its handler without a test of its own, so
    // this one must stay.
    if (token.IsCancelled())
        co_return;
    // Reported before the overlay is tried, so a failure to show it does not lose the report.
    Report(REWARDS_POPUP);
    try {
        co_await PointAtBackButton(token);
    } catch (const OperationCanceled&) {
        // Passed on ahead of the general handler, so that a cancellation is not logged as an
        // error.
        throw;
    } catch (const std::exception& error) {
        // The stadium's overlay would stay over a screen that the player must now leave by its own back button;
        // the Home tour waits for that.
        Log::Error("The way back to Home cannot be shown: {0}", QString::fromUtf8(error.what()));
        if (TutorialManager* manager = TutorialManager::Instance())
            manager->DestroyActiveTutorialMask();
    }
}

Task<> RunChain(Chain chain, CancellationToken token)
{
    // The chain must not be empty, as front() would be undefined; Continue, the one caller, sees
    // to that.
    const AfterSave step = chain.front();
    // From {Naming, Crest, BackButton} this step takes Naming and hands on {Crest, BackButton}.
    Chain rest(chain.begin() + 1, chain.end());
    switch (step) {
    case AfterSave::Naming:
        return NamingStep(std::move(rest), token);
    case AfterSave::Crest:
        return CrestStep(std::move(rest), token);
    case AfterSave::Stadium:
        return StadiumStep(std::move(rest), token);
    case AfterSave::BackButton:
        // The rest is dropped, because the back button ends each chain that is built here.
        return BackButtonStep(token);
    }
    return Completed();
}

Task<> RewardTheSave(CancellationToken token)
{
    if (token.IsCancelled())
        co_return;
    Report(SAVE_SQUAD_BUTTON);
    TutorialPointRewardDialog* dialog = PanelService::CreateDialog<TutorialPointRewardDialog>();
    if (!dialog) {
        Log::Error("Failed to create TutorialPointRewardDialog");
        co_return;
    }
    // Subscribed before the overlay is shown, so the OK button still leads on if the overlay
    // fails. The raised event is the one on which MainTutorial11_SetUsername starts the chain.
    dialog->BtnOkClicked.Subscribe(dialog, [] {
        Report(EARN_BUDGET_POPUP);
        if (PanelCreateTeam* screen = PanelCreateTeam::Instance())
            screen->PointRewardDialogOkButtonClicked.Raise();
        else
            Log::Warning("PanelCreateTeam.Instance is null when BtnOkClicked was triggered");
    });
    dialog->SetAutoClose(true);
    if (!TutorialManager::Instance())
        Log::Warning("TutorialManager.Instance is null");
    try {
        co_await Show(TUTORIAL_CREATE_TEAM_8, {dialog}, dialog->GetButton(), token);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        // A missing mask gets this line as well as the general one below.
        if (dynamic_cast<const NoTutorialMask*>(&error))
            Log::Error("Tutorial mask is null");
        Log::Error("Error in SetTutorialPointRewardDialog: {0}", QString::fromUtf8(error.what()));
    }
}

std::string Utf8(const OptionalText& text)
{
    return Text(text).toStdString();
}

} // namespace

QString MainTutorial12_SetArma::ToJson(const DataSetUserEmblem& crest)
{
    const BadgeSelectionContent content{crest.BackgroundId.ToString(), Text(crest.BackgroundColor),
                                        Text(crest.IconColor), crest.IconId.ToString()};
    // ordered_json writes the keys in the order of insertion, where plain json would sort them.
    nlohmann::ordered_json json;
    json["backgroundId"] = content.backgroundId.toStdString();
    json["backgroundColor"] = content.backgroundColor.toStdString();
    json["iconColor"] = content.iconColor.toStdString();
    json["iconId"] = content.iconId.toStdString();
    return QString::fromStdString(json.dump());
}

QString MainTutorial13_SetStadium::ToJson(const DataSetUserStadium& stadium)
{
    nlohmann::ordered_json json;
    json["StadiumLogoId"] = stadium.StadiumLogoId.ToString().toStdString();
    json["ColorOne"] = Utf8(stadium.ColorOne);
    json["ColorTwo"] = Utf8(stadium.ColorTwo);
    return QString::fromStdString(json.dump());
}

Task<> MainTutorial10_Save::ExecuteAsync(CancellationToken cancellationToken)
{
    // A crest and a stadium without a saved squad still lead through the save.
    if (HasRecordedSquad())
        co_return;
    // The screen test comes first, so that the panel is read only once there is one.
    co_await Until([] { return HasSquadScreen() && !PanelCreateTeam::Instance()->FormationPanel().IsShowSaveDialog; },
                   cancellationToken);
    // The item ends here without waiting for the save; the reward runs later, on the first
    // response only.
    PopupAfterSaveSquad::OnCreateTeamSquadResponse.SubscribeOnce(
        Owner(), [cancellationToken] { RewardTheSave(cancellationToken); });
}

Task<> MainTutorial11_SetUsername::ExecuteAsync(CancellationToken cancellationToken)
{
    if (!HasSavedPlayers()) {
        // Whatever is missing, the reward's OK leads on to it, even for a user who has named the team already.
        co_await Until(HasSquadScreen, cancellationToken);
        PanelCreateTeam* screen = PanelCreateTeam::Instance();
        // MissingSteps runs at the press and not now, so whatever was set in between is left out
        // of the chain.
        screen->PointRewardDialogOkButtonClicked.Subscribe(
            screen, [cancellationToken] { Continue(MissingSteps(), cancellationToken); });
        co_return;
    }
    if (HasLooks() || IsNamed())
        co_return;
    co_await Until(HasSquadScreen, cancellationToken);
    // The rest is empty because, with a saved squad, MainTutorial12_SetArma listens to the naming
    // dialog itself.
    NamingStep({}, cancellationToken);
}

Task<> MainTutorial12_SetArma::ExecuteAsync(CancellationToken cancellationToken)
{
    // Without a saved squad, the reward's OK has started the chain of steps.
    if (HasLooks() || TutorialFlags::Instance()->TutorialArmaSetted() || !HasSavedPlayers())
        co_return;
    // With the stadium chosen, the back button comes after the crest rather than over it.
    const Chain rest = TutorialFlags::Instance()->TutorialStadiumSetted() ? Chain{AfterSave::BackButton} : Chain{};
    if (IsNamed()) {
        CrestStep(rest, cancellationToken);
        co_return;
    }
    // The dialog is the one that MainTutorial11_SetUsername opens for an unnamed user; the crest
    // waits for the name chosen in it.
    co_await Until([] { return DialogUsernameChanging::Instance() != nullptr; }, cancellationToken);
    DialogUsernameChanging* dialog = DialogUsernameChanging::Instance();
    dialog->UsernameChanged.Subscribe(dialog, [rest, cancellationToken] {
        if (!cancellationToken.IsCancelled())
            CrestStep(rest, cancellationToken);
    });
}

Task<> MainTutorial13_SetStadium::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasLooks() || TutorialFlags::Instance()->TutorialStadiumSetted() || !HasSavedPlayers())
        co_return;
    // With the crest already set, no crest dialog will come whose choice could start this step, so
    // it starts at once.
    if (TutorialFlags::Instance()->TutorialArmaSetted()) {
        StadiumStep({}, cancellationToken);
        co_return;
    }
    co_await Until([] { return DialogSetArma::Instance() != nullptr; }, cancellationToken);
    DialogSetArma* dialog = DialogSetArma::Instance();
    dialog->ArmaSelected.Subscribe(dialog, [cancellationToken] {
        if (!cancellationToken.IsCancelled())
            StadiumStep({}, cancellationToken);
    });
}

Task<> MainTutorial14_GreatRewardsDialog::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasLooks() || !HasSavedPlayers())
        co_return;
    // A stadium without a crest: the crest's step leads on to the back button.
    if (TutorialFlags::Instance()->TutorialStadiumSetted())
        co_return;
    // The stadium's dialog opens only after the earlier choices, so this can wait through several
    // steps.
    co_await Until([] { return DialogSetStadium::Instance() != nullptr; }, cancellationToken);
    DialogSetStadium* dialog = DialogSetStadium::Instance();
    dialog->StadiumSelected.Subscribe(dialog, [cancellationToken] { BackButtonStep(cancellationToken); });
}

} // namespace kestrova
