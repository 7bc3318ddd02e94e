/*
 * Leads the player through building and saving a first squad, one stretch per sequence item. The
 * first two items hold the sequence until the player answers them; the later ones mostly wait for
 * a screen, subscribe to one of its events and return, so what the player does then brings up the
 * next overlay. Such an event carries the items to point at; a helper keeps them in guarded
 * pointers, shows the step and, for some steps, reports it. From the create-team button on, a
 * recorded squad makes the items skip their pointing, while the squad screen may still open. Each
 * handler keeps the run's cancellation token, because it can fire long after its item has
 * returned.
 */
#include "screens/tutorial_main/MainTutorialSquadItems.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "foundation/views/UIManager.h"
#include "game/squad/SquadService.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/home/PanelHome.h"
#include "screens/rewards/TutorialBudgetDialog.h"
#include "screens/rewards/TutorialGreatRewardsDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/tutorial_main/MainTutorialStep.h"
#include "session/GameManager.h"
#include "session/notices/NewUserAnnouncement.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/TutorialFlags.h"
#include <QScopeGuard>

namespace kestrova {

using namespace TutorialConstants;
using namespace MainTutorialStep;

namespace {

using Items = QList<QPointer<QQuickItem>>;

// Turns each raw pointer into a QPointer, so an item destroyed while a coroutine is suspended
// reads as null instead of dangling.
Items Guard(const QList<QQuickItem*>& items)
{
    return {items.begin(), items.end()};
}

// Drops what has been destroyed since Guard, so the result can be shorter: three guarded items
// with one gone give two, and none left gives an empty list.
QList<QQuickItem*> Unguard(const Items& items)
{
    QList<QQuickItem*> alive;
    for (const QPointer<QQuickItem>& item : items)
        if (item)
            alive.append(item);
    return alive;
}

/// A step that a screen's event starts: it points at what the event carried, unless the run has ended meanwhile.
Task<> ShowOver(QString stepId, Items masks, CancellationToken token)
{
    if (!token.IsCancelled())
        co_await Show(stepId, Unguard(masks), nullptr, token);
}

// Gives an empty list when there is no squad screen or the formation has no forward, so the caller
// needs no null check.
QList<QQuickItem*> FirstForwardParts()
{
    const PanelCreateTeam* screen = PanelCreateTeam::Instance();
    ViewPlayer* forward = screen ? screen->FormationPanel().GetFirstForwardPlayer() : nullptr;
    return forward ? forward->GetMaskObjects() : QList<QQuickItem*>();
}

// Takes its arguments by value, as a coroutine started from an event outlives the list that the
// event passed.
Task<> PointAtAddButton(Items button, CancellationToken token)
{
    // The tapped row took input away until the button has its finger.
    const auto restoreInput = qScopeGuard([] { UIManager::CanvasRaycasterEnabledChanged(true); });
    // Even a cancelled run passes through the scope guard, so input comes back although no overlay
    // is shown.
    if (token.IsCancelled())
        co_return;
    // If Show throws, the scope guard still gives input back, and neither the scroll lock nor the
    // report below happens.
    const QPointer<TutorialMask> mask = co_await Show(TUTORIAL_SELECTION_2, Unguard(button), nullptr, token);
    UIManager::CanvasRaycasterEnabledChanged(true);
    if (PanelPlayerSelection* list = PanelPlayerSelection::Instance())
        list->SetScrollRectActive(false);
    // Sent after the overlay has come, unlike in the three helpers below, which report first and
    // so count the step even if Show then throws.
    Report(CHOOSE_FORWARD);
    (void)mask;
}

// Started when auto-fill completes; the parts it points at come with that event.
Task<> PointAtFirstForward(Items parts, CancellationToken token)
{
    if (token.IsCancelled())
        co_return;
    Report(COMPLETE_BUTTON);
    co_await Show(TUTORIAL_CREATE_TEAM_5, Unguard(parts), nullptr, token);
}

// Started when a footballer on the squad screen is selected, and ends once the overlay is up: the
// tap is left to the screen's own events.
Task<> PointAtCaptainButton(Items button, CancellationToken token)
{
    if (token.IsCancelled())
        co_return;
    Report(CHOOSE_CAPTAIN);
    co_await Show(TUTORIAL_CREATE_TEAM_6, Unguard(button), nullptr, token);
}

Task<> PointAtSaveButton(Items button, CancellationToken token)
{
    if (token.IsCancelled())
        co_return;
    Report(SET_CAPTAIN_BUTTON);
    co_await Show(TUTORIAL_CREATE_TEAM_7, Unguard(button), nullptr, token);
}

} // namespace

// Holds the whole sequence until the player confirms the dialog, since the items after it count on
// Home and the squad service being there.
Task<> MainTutorial0_Welcome::ExecuteAsync(CancellationToken cancellationToken)
{
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    TutorialManager* manager = TutorialManager::Instance();
    // The start is sent only while the main tutorial's flag is unset, so a user who already has it
    // does not start again.
    if (manager && !TutorialFlags::Instance()->IsMainTutorial())
        manager->SendMainTutorialStart();
    // Later items ask SquadService for a recorded squad to decide whether to skip themselves, so
    // it must be ready before the sequence goes on.
    co_await Until([] { return HasHome() && SquadService::Instance()->IsReady(); }, cancellationToken);
    EventPublisher::NotifyObservers("tutorial_main_started");

    TutorialGreatRewardsDialog& dialog =
        Require(PanelService::CreateDialog<TutorialGreatRewardsDialog>(), "The welcome dialog");
    // The handler captures a copy, and both copies stand for the same completion: setting the
    // result there ends the wait below.
    const CompletionSource<> ok;
    // The OK counts even after the run has ended: the dialog stays.
    dialog.BtnOkClicked.Subscribe(&dialog, [ok] {
        ok.SetResult();
        Report(WELCOME_TUTORIAL);
    });
    // Shown after the subscription, so an OK pressed while the overlay is still opening is not
    // lost; the wait below then finds its result already set.
    const QPointer<TutorialMask> mask =
        co_await Show(TUTORIAL_HOME_0, {&dialog}, dialog.GetOkButton(), cancellationToken);
    try {
        co_await WithCancellation(ok.GetTask(), cancellationToken);
    } catch (const OperationCanceled&) {
        // Only the overlay goes with the run. A cancellation inside Show does not get here, as
        // Show clears up after itself.
        Remove(mask);
        throw;
    }
}

Task<> MainTutorial1_TriggerCreateTeamButtonSequenceItem::ExecuteAsync(CancellationToken cancellationToken)
{
    // Without Home there is no button to point at, and with a recorded squad no need to, so the
    // sequence moves straight on.
    const PanelHome* home = StandalonePanelService::TryGetPanel<PanelHome>();
    if (!home || HasRecordedSquad())
        co_return;
    Button* button = home->CreateTeamButtonObject();
    if (!button)
        throw Error("Create team button object is null");
    const QPointer<TutorialMask> mask = co_await Show(TUTORIAL_HOME_1, {button}, nullptr, cancellationToken);
    co_await AwaitTap(mask, cancellationToken, [] { Report(BUILD_SQUAD); });
}

Task<> MainTutorial2_TriggerTutorialBudget::ExecuteAsync(CancellationToken cancellationToken)
{
    // A user with a crest and a stadium but no saved squad is still led through the first squad.
    if (HasLooks() && HasRecordedSquad())
        co_return;
    // A user with a recorded squad but no crest or stadium comes through here too: the screen
    // opens, but the gift below is left out.
    co_await WithCancellation(PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{}),
                              cancellationToken);
    co_await Until(HasSquadScreen, cancellationToken);
    // Home is hidden only once the squad screen exists, and stays findable for the tour that comes
    // back to it.
    if (PanelHome* home = StandalonePanelService::TryGetPanel<PanelHome>())
        home->DeActivate();
    // Not awaited: the item must end so that the next one can subscribe to
    // DialogBudgetOkButtonClicked before the player presses OK.
    if (!HasRecordedSquad())
        GiveBudget(cancellationToken);
}

// Runs beside the sequence. The dialog's OK carries the tutorial on by raising the squad screen's
// event, while the tap on the overlay only ends this coroutine.
Task<> MainTutorial2_TriggerTutorialBudget::GiveBudget(CancellationToken cancellationToken)
{
    TutorialBudgetDialog& dialog = Require(PanelService::CreateDialog<TutorialBudgetDialog>(), "The budget dialog");
    dialog.SetAutoClose(true);
    dialog.BtnOkClicked.Subscribe(&dialog, [cancellationToken] {
        Report(BUDGET_GIFT_POPUP);
        PanelCreateTeam* screen = PanelCreateTeam::Instance();
        // The report above counts even after a cancellation, but the event is raised only in a
        // live run and only if a step listens for it.
        if (screen && !cancellationToken.IsCancelled() && screen->DialogBudgetOkButtonClicked.HasSubscribers())
            screen->DialogBudgetOkButtonClicked.Raise(FirstForwardParts());
    });
    // The dialog may close during the frame waited below, so it is held by a QPointer and checked
    // again.
    const QPointer<TutorialBudgetDialog> guarded = &dialog;
    co_await NextFrame(cancellationToken);
    if (!guarded)
        co_return;
    const QPointer<TutorialMask> mask = co_await Show(TUTORIAL_CREATE_TEAM_1, {guarded}, guarded->GetOkButton());
    // The amount is passed negated: a Budget of 20 reaches SetBudgetText as -20, and a Budget of 0
    // leaves the text alone.
    if (const NewUserAnnouncement* announcement = NewUserAnnouncement::Instance(); announcement->Budget > 0)
        if (PanelCreateTeam* screen = PanelCreateTeam::Instance())
            screen->SetBudgetText(-announcement->Budget);
    co_await AwaitTap(mask, cancellationToken);
}

// Links the budget dialog to the first forward: GiveBudget raises the event with the forward's
// parts, and this handler points at them.
Task<> MainTutorial3_TriggerChoiceFirstPlayer::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(HasSquadScreen, cancellationToken);
    PanelCreateTeam* screen = PanelCreateTeam::Instance();
    screen->DialogBudgetOkButtonClicked.Subscribe(screen, [cancellationToken](const QList<QQuickItem*>& parts) {
        // Guarded at once, since the list is only a reference to the event's argument. The task is
        // not awaited, as the handler cannot suspend.
        ShowOver(TUTORIAL_CREATE_TEAM_3, Guard(parts), cancellationToken);
    });
}

Task<> MainTutorial4_SelectFirstPlayer::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    // Holds the sequence until the player has opened the footballer list; the items after this one
    // subscribe only then.
    co_await Until(PanelPlayerSelection::HasInstance, cancellationToken);
    Report(FIRST_PLAYER);
    ShowOver(TUTORIAL_SELECTION_1, Guard(PanelPlayerSelection::Instance()->GetScrollRect()), cancellationToken);
}

// Two events of the list matter here: a tapped row brings the overlay for its add button, and the
// footballer chosen is reported by name.
Task<> MainTutorial5_AddPlayerToSuad::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(PanelPlayerSelection::HasInstance, cancellationToken);
    PanelPlayerSelection* list = PanelPlayerSelection::Instance();
    list->Clicked.Subscribe(list, [cancellationToken](const QList<QQuickItem*>& button) {
        PointAtAddButton(Guard(button), cancellationToken);
    });
    list->TutorialPlayerSelected.Subscribe(list, [cancellationToken](const SquadPlayer& footballer) {
        if (!cancellationToken.IsCancelled())
            Report(ADD_FORWARD, footballer.Name);
    });
}

// Subscribes on the footballer list, although the step shown belongs to the squad screen: the
// event brings the button to point at.
Task<> MainTutorial6_AutoFill::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(PanelPlayerSelection::HasInstance, cancellationToken);
    PanelPlayerSelection* list = PanelPlayerSelection::Instance();
    list->AutoFill.Subscribe(list, [cancellationToken](const QList<QQuickItem*>& button) {
        ShowOver(TUTORIAL_CREATE_TEAM_4, Guard(button), cancellationToken);
    });
}

// Covers both ends of auto-fill: success leads on to the first forward, an error takes the current
// overlay away.
Task<> MainTutorial7_SetCaptain::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(HasSquadScreen, cancellationToken);
    PanelFormation& pitch = PanelCreateTeam::Instance()->FormationPanel();
    pitch.OnAutoFillCompleted.Subscribe(&pitch, [cancellationToken](const QList<QQuickItem*>& parts) {
        PointAtFirstForward(Guard(parts), cancellationToken);
    });
    pitch.OnAutoFillError.Subscribe(&pitch, [cancellationToken] {
        TutorialManager* manager = TutorialManager::Instance();
        // After a cancellation the active overlay may belong to something else, so it is left
        // alone.
        if (!cancellationToken.IsCancelled() && manager)
            Remove(manager->ActiveTutorialMask());
    });
}

// The selection it listens for follows from the overlay on the first forward, which
// PointAtFirstForward shows.
Task<> MainTutorial8_ChooseCaptain::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(HasSquadScreen, cancellationToken);
    PanelCreateTeam* screen = PanelCreateTeam::Instance();
    screen->PlayerSelected.Subscribe(screen, [cancellationToken](const QList<QQuickItem*>& button) {
        PointAtCaptainButton(Guard(button), cancellationToken);
    });
}

// Last link of the chain: setting the captain brings the overlay for the save button, and a
// refused save removes it.
Task<> MainTutorial9_SaveSuqad::ExecuteAsync(CancellationToken cancellationToken)
{
    if (HasRecordedSquad())
        co_return;
    co_await Until(HasSquadScreen, cancellationToken);
    PanelFormation& pitch = PanelCreateTeam::Instance()->FormationPanel();
    pitch.CaptainSet.Subscribe(&pitch, [cancellationToken](const QList<QQuickItem*>& button) {
        PointAtSaveButton(Guard(button), cancellationToken);
    });
    // A refused save shows the screen's error dialog, which the overlay over the save button would cover: it goes,
    // and the next save that succeeds leads on.
    PopupAfterSaveSquad::OnSquadSaveOperationCanceled.Subscribe(&pitch, [cancellationToken] {
        // The event is the class's own, not one screen's, so the game state is checked too before
        // an overlay is removed.
        TutorialManager* manager = TutorialManager::Instance();
        if (!cancellationToken.IsCancelled() && manager && GameManager::IsInTutorial())
            Remove(manager->ActiveTutorialMask());
    });
}

} // namespace kestrova
