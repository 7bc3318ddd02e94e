/*
 * Runs the squad screen around one selected week: the current week shows the virtual squad that
 * SquadService holds for editing, any other week a fetched squad in viewer mode. SetData picks the
 * first week, later choices arrive through OnWeekSelected, and both paths meet in WeekSelect,
 * which sets the mode. Changes of the virtual squad come back through OnVirtualSquadChanged.
 * Leaving by the back button, for a past week or for another panel passes
 * OpenPanelCheckSquadDifference first, so that unsaved edits are asked about. The _choice counter
 * lets an answer that arrives late be recognised and dropped.
 */
#include "screens/squad/PanelCreateTeam.h"

#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/sound/SoundManager.h"
#include "game/squad/BudgetService.h"
#include "game/squad/FootballerFilter.h"
#include "game/squad/JokerService.h"
#include "game/squad/SquadService.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/squad/SquadOffers.h"
#include "screens/squad/weeks/InnerPanelWeeklyPoint.h"
#include "screens/squad/weeks/WeekSummary.h"
#include "session/GameManager.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserIdentity.h"

namespace kestrova {
namespace {

bool IsCurrentWeek(const ReceiveDataWeek& week)
{
    // Without a current week no week counts as current, so the screen treats the given one as
    // past.
    const auto& current = SessionWeek::Instance()->GetCurrentWeek();
    return current && current->Id == week.Id;
}

/// Resetting to the first squad resets only that squad's remainder.
void DropSecondSquadCosts()
{
    // This has to run before the virtual squad is reset, because it reads which squad is being
    // edited. The first squad needs nothing here, as the reset itself covers its remainder.
    if (const int edited = SquadService::Instance()->VirtualSquadIndex(); edited != DefaultSquadIndex)
        BudgetService::Instance()->ResetVirtualRemainingBudget(edited);
}

} // namespace

// std::exchange puts this screen in front and hands back the earlier one, so the stored filter is
// restored only when no squad screen was open.
void PanelCreateTeam::Initialize()
{
    StandalonePanel::Initialize();
    formationPanel->SetHost(this);
    // A screen opened over another one goes on with that one's filter.
    if (!std::exchange(_instance, this))
        FootballerFilter::Restore();
}

void PanelCreateTeam::Registration()
{
    StandalonePanel::Registration();
    createTeamDropdown->OnWeekSelected.Subscribe(this, &PanelCreateTeam::OnWeekSelected);
    ViewPlayer::PlayerSelected.Subscribe(this, &PanelCreateTeam::OnCardSelected);
    ViewCoach::CoachSelected.Subscribe(this, &PanelCreateTeam::OnCardSelected);
    SquadService::Instance()->virtualSquadChangedAction.Subscribe(this, &PanelCreateTeam::OnVirtualSquadChanged);
    SessionWeek::Instance()->WeekEnded.Subscribe(this, [this] {
        // The week that was being edited has become a past one. Once the session has ended under the screen, as a
        // sign-out does, there are no squads to show it with, and the screen is about to go.
        if (!SquadService::Instance()->IsReady())
            return;
        if (_selectedWeek && !_viewing && !IsOnCurrentWeek())
            ShowPastWeek(*_selectedWeek);
    });
}

void PanelCreateTeam::OnShown()
{
    StandalonePanel::OnShown();
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
}

void PanelCreateTeam::SetData(const PanelCreateTeamProvider::Data& data)
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const std::optional<ReceiveDataWeek> week = data.isFromHome && !reference.Weeks().empty()
                                                    ? reference.TryGetPenultimateWeek()
                                                    : SessionWeek::Instance()->GetCurrentWeek();
    // With a week already selected the call changes nothing, so refilling an open screen keeps the
    // user's week. Without any week to show, the screen stays unselected.
    if (!week || _selectedWeek)
        return;
    // The bars and the dropdown are prepared first because showing a week already uses them:
    // WeekSelect marks the week in the dropdown, and both branches update the top bar.
    navbarTopCreateTeam->Attach(*this);
    navbarBottomCreateTeam->Attach(*this);
    createTeamDropdown->Init(reference.Weeks());
    if (IsCurrentWeek(*week))
        ShowCurrentWeek(*week);
    else
        ShowPastWeek(*week);
}

void PanelCreateTeam::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    // Both offers concern the squad being edited, so a visitor who starts on a past week gets
    // neither.
    if (IsOnCurrentWeek()) {
        SquadOffers::QueueFreeJoker(this);
        SquadOffers::QueueSuggestions(this);
    }
    if (TutorialFlags::Instance()->IsMainTutorial())
        ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelCreateTeam::UnRegistration()
{
    StandalonePanel::UnRegistration();
    // When a newer screen has taken over, _instance is no longer this one, and the older screen
    // must neither clear it nor store the filter.
    if (_instance != this)
        return;
    _instance.clear();
    if (!GameManager::IsInTutorial())
        FootballerFilter::Store();
}

TitleHeaderView::Data PanelCreateTeam::TitleHeaderData()
{
    const auto leave = [this] {
        DeActivate();
        ResetDefaultVirtualSquad();
    };
    // The back action only asks; `leave` runs at once when there are no edits, otherwise when the
    // user has settled them.
    return {.title = Language::GetValue("TXT_PANEL_CREATE_TEAM_HEADER"),
            .buttons = {.backAction = [this, leave] { OpenPanelCheckSquadDifference(leave); }}};
}

QQuickItem* PanelCreateTeam::BackButton() const
{
    const TitleHeaderView* header = TitleHeader();
    return header ? header->GetButtonObject() : nullptr;
}

bool PanelCreateTeam::IsOnCurrentWeek() const
{
    return _selectedWeek && IsCurrentWeek(*_selectedWeek);
}

// The pointer leads into the pitch's own optional, so use it at once and do not keep it: the next
// squad put on the pitch replaces what it points to. It is null while the pitch has no squad.
const SquadData* PanelCreateTeam::ShownSquad() const
{
    const std::optional<SquadData>& squad = formationPanel->CurrentSquadData();
    return squad ? &*squad : nullptr;
}

void PanelCreateTeam::OnWeekSelected(const ReceiveDataWeek& week)
{
    // Picking the selected week again must not ask about edits or load anything.
    if (_selectedWeek && _selectedWeek->Id == week.Id)
        return;
    // No check is needed on the way to the current week, since HasUnsavedEdits is true only when
    // that week is already selected.
    if (IsCurrentWeek(week))
        return ShowCurrentWeek(week);
    // The week is captured by copy because the step may run long after this call, once the user
    // has answered.
    OpenPanelCheckSquadDifference([this, week] {
        DropSecondSquadCosts();
        SquadService::Instance()->OnWeekSelectedResetVirtualSquad(DefaultSquadIndex);
        ShowPastWeek(week);
    });
}

void PanelCreateTeam::WeekSelect(const ReceiveDataWeek& week)
{
    // A new number makes every fetch begun for an earlier week stale.
    ++_choice;
    // The order matters: IsOnCurrentWeek reads _selectedWeek, the pitch type follows from
    // _viewing, and WeekChanged is raised last, when all of these agree.
    _selectedWeek = week;
    SetViewing(!IsOnCurrentWeek());
    formationPanel->SetType(_viewing ? PanelFormation::Viewer : PanelFormation::Default);
    createTeamDropdown->ShowSelected(week.Id);
    WeekChanged.Raise(week.No);
}

void PanelCreateTeam::ShowCurrentWeek(const ReceiveDataWeek& week)
{
    // The week must be selected first, because OnVirtualSquadChanged ignores squads while another
    // week is selected. It is called directly here since the squad itself has not changed and no
    // event would bring it to the pitch.
    WeekSelect(week);
    navbarTopCreateTeam->CheckSecondSquadState();
    OnVirtualSquadChanged(SquadService::Instance()->GetVirtualSquad());
}

// The week is taken by value: it must last across the wait, and the WeekEnded handler passes
// *_selectedWeek, which WeekSelect overwrites.
Task<> PanelCreateTeam::ShowPastWeek(ReceiveDataWeek week)
{
    WeekSelect(week);
    CreateWeeklyPoints();
    const int squadIndex = WeekSummary::Of(week.Id).squadIndex;
    navbarTopCreateTeam->ChangeSquadSelectionIndicatorsState(squadIndex);
    const Task<> shown = ShowSquad(squadIndex, true);
    // Read after ShowSquad has taken its own number. On a new screen WeekSelect makes _choice 1
    // and ShowSquad makes it 2, so 2 is kept; if the user picks another week meanwhile, _choice
    // moves on and a failure of this fetch leaves the pitch alone.
    const int choice = _choice;
    // Another week's cards must not stand under this week's name. A refusal is one of the outcomes that the screen
    // expects.
    if (!co_await SucceedsElseWarns(shown, "The squad of the week could not be shown") && choice == _choice)
        formationPanel->ResetSquad();
}

void PanelCreateTeam::CreateWeeklyPoints()
{
    _weeklyPoints = &Require(Factory::GetObject<InnerPanelWeeklyPoint>(this), "The weekly points panel");
    const auto& finalPoints = SessionWeek::Instance()->DataUserWeeklyPointsDetailsForLastWeek();
    if (SessionWeek::Instance()->IsSeasonFinished() && finalPoints && SessionWeek::Instance()->GetCurrentWeek() &&
        SessionWeek::Instance()->GetCurrentWeek()->No == _selectedWeek->No)
        _weeklyPoints->SetData(*finalPoints);
}

Task<> PanelCreateTeam::ShowSquad(int squadIndex, bool showLoading)
{
    SquadService& squads = *SquadService::Instance();
    const int choice = ++_choice;
    if (IsOnCurrentWeek()) {
        // For the current week nothing is fetched: the saved squad becomes the virtual one, and
        // the pitch follows through OnVirtualSquadChanged.
        squads.SetVirtualSquad(squads.GetSquad(squadIndex));
        co_return;
    }
    const SquadData squad = co_await squads.FetchSquad(squadIndex, Require(_selectedWeek, "The week").Id,
                                                       UserIdentity::Instance()->UserId(), showLoading);
    // Only the latest choice may reach the pitch. If squad 1 was asked for and then squad 2, a
    // late answer for squad 1 is dropped.
    if (choice == _choice)
        ShowFetchedSquad(squad);
}

void PanelCreateTeam::ShowFetchedSquad(const SquadData& squad)
{
    navbarTopCreateTeam->SetSecondSquad(squad.HasWeeklyJoker(JokerRewardTypes::SecondSquad));
    navbarTopCreateTeam->ChangeSquadSelectionIndicatorsState(squad.SquadIndex);
    formationPanel->SetCurrentSquadData(squad);
    jokerController->CheckJokers(squad.WeeklyJokers);
    // The points panel is created by ShowPastWeek and held by a QPointer, so it may be null here.
    if (_weeklyPoints)
        _weeklyPoints->SetSquadPlayers(squad.Players);
}

void PanelCreateTeam::OnVirtualSquadChanged(const SquadData& squad)
{
    // Edits belong to the current week only; without this test a change of the virtual squad would
    // replace the past squad being viewed.
    if (!IsOnCurrentWeek() || IsDoomed(this))
        return;
    formationPanel->SetCurrentSquadData(squad);
    navbarTopCreateTeam->ChangeSquadSelectionIndicatorsState(squad.SquadIndex);
}

void PanelCreateTeam::OnCardSelected(SquadMember* card)
{
    // The card events are shared by all cards, so a card on another pitch has to be ignored.
    if (!card || card->Pitch() != formationPanel)
        return;
    // The shared copy outlives the card's own state, so a panel opened with it does not depend on
    // the card any more.
    const auto member = std::make_shared<const SquadPlayer>(_viewing ? card->Occupant() : card->Member());
    if (_viewing) {
        // An empty place in a past week has nothing to show, and a tap on it does nothing.
        if (!member->IsEmpty())
            PanelService::OpenPanel(PanelTypes::PlayerDetail, PanelPlayerDetailProvider::Data{member, true, this});
    } else if (member->IsEmpty()) {
        // A tap on an empty place of the editable squad opens the choice of a footballer for it.
        const bool greatQuintet = JokerService::Instance()->HasJoker(JokerRewardTypes::GreatQuintet);
        PanelService::OpenPanel(PanelTypes::FootballerSelect,
                                PanelFootballerSelectProvider::Data{member, greatQuintet});
    } else if (const DialogPlayerDetails* popup = DialogPlayerDetails::Open(*card); popup && member->IsPlayer()) {
        // Raised only when the popup did open and the member is a player, because the event hands
        // out the captain button.
        PlayerSelected.Raise({popup->BtnSetCaptain()});
    }
}

bool PanelCreateTeam::HasUnsavedEdits() const
{
    const SquadService& squads = *SquadService::Instance();
    // IsReady is tested before the comparison, as there are no squads to compare once the session
    // has ended.
    return IsOnCurrentWeek() && squads.IsReady() && squads.CheckSquadDifference(squads.VirtualSquadIndex());
}

Dialog& PanelCreateTeam::AskAboutEdits(PendingLeave::Step step)
{
    // Replacing the object destroys the earlier PendingLeave together with its waiting step, so
    // two steps never wait at once.
    _pendingLeave = std::make_unique<PendingLeave>(std::move(step));
    return _pendingLeave->Ask(*formationPanel);
}

void PanelCreateTeam::OpenPanelCheckSquadDifference(std::function<void()> action)
{
    if (HasUnsavedEdits()) {
        // The screen is the owner of the step, which therefore lapses if the screen is destroyed
        // before the user answers.
        AskAboutEdits({this, std::move(action)});
    } else {
        // A step left over from an earlier question is dropped before this one runs; otherwise the
        // next save could still set it off.
        _pendingLeave.reset();
        action();
    }
}

void PanelCreateTeam::OpenCheckPanel(PanelTypes panel)
{
    OpenPanelCheckSquadDifference([this, panel] {
        // The edits are dropped before the panel opens, so it starts from the first squad as
        // saved.
        ResetDefaultVirtualSquad();
        PanelService::OpenPanel(panel);
    });
}

void PanelCreateTeam::ResetDefaultVirtualSquad()
{
    if (!SquadService::Instance()->IsReady())
        return;
    DropSecondSquadCosts();
    SquadService::Instance()->ResetVirtualSquad(DefaultSquadIndex);
}

} // namespace kestrova
