/*
 * Switches one ranking list between the general, weekly and arena tabs and keeps the header bars,
 * tab marks and arrow in step with it. Control runs from a tab button or an opening call into
 * SetRankingState, which records the tab, has SetUpHeader pass the selected id to newInnerPanel,
 * and lets SetButtonState redraw the tabs. Later choices in a header bar reach the list through
 * the callbacks built in the three header data methods.
 */
#include "screens/rankings/PanelRanking.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerManager.h"
#include "protocol/ErrorCodes.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

constexpr auto HeaderTitle = "TXT_PANEL_RANKING_HEADER_TITLE";

Guid IdOf(const std::optional<ReceiveDataWeek>& week)
{
    return week ? week->Id.value_or(Guid()) : Guid();
}

} // namespace

void PanelRanking::Registration()
{
    StandalonePanel::Registration();
    btnGeneralRanking->Clicked.Subscribe(this, &PanelRanking::OnBtnGeneralRankingClicked);
    btnWeeklyRanking->Clicked.Subscribe(this, &PanelRanking::OnBtnWeeklyRankingClicked);
    btnArenaRanking->Clicked.Subscribe(this, &PanelRanking::OnBtnArenaRankingClicked);
    ServerManager& server = *ServerManager::Instance();
    // The answers to its rows' requests, which open that team.
    server.RegisterHandler<Opcodes::GetUserTeamDetails>(this, &PanelTeamDetailsProvider::OpenAnswer);
    // The answer to the reference data's request.
    server.RegisterHandler<Opcodes::GetArena>(this, [this](const auto&, std::optional<std::uint8_t> error) {
        if (error)
            return Log::Error("Error: {0}", EnumName(static_cast<ArenaErrorCodes>(*error)));
        SetActiveTabsHeaderVisual();
        SetButtonState();
    });
}

void PanelRanking::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    StartTabs();
}

Task<> PanelRanking::StartTabs()
{
    // A tab has to be chosen by the time this resumes, because SetButtonState throws while the
    // state is still Empty.
    co_await NextFrame();
    // The arena tab that the arena number's open has taken away for want of arenas stays away.
    ShowArenaTab(ServerSwitches::Instance()->IsArenaActive() && !EnvironmentVariable::Instance()->ArenaList().empty());
    SetButtonState();
    SetActiveTabsHeaderVisual();
}

void PanelRanking::DeActivate()
{
    _cancellationTokenSource.Cancel();
    StandalonePanel::DeActivate();
}

void PanelRanking::OnBtnArenaRankingClicked()
{
    if (!EnvironmentVariable::Instance()->ArenaList().empty())
        return SetRankingState(PanelRankingStates::Arena);
    ShowArenaTab(false);
    SetRankingState(PanelRankingStates::General);
}

void PanelRanking::ShowArenaTab(bool shown)
{
    centerTransform->setVisible(shown);
    btnArenaRanking->setVisible(shown);
}

void PanelRanking::SetRankingState(PanelRankingStates newState)
{
    // Choosing the tab already shown neither passes the selection on again nor restarts the rest
    // of the tab buttons.
    if (newState == _state)
        return;
    _state = newState;
    // Must come before SetUpHeader: the list ignores an id for a week, season or arena while its
    // own state names a different tab.
    newInnerPanel->SetState(newState);
    SetUpHeader();
    SetButtonState();
}

void PanelRanking::SetUpHeader()
{
    if (!WeekHeader() || !SeasonHeader() || !ArenaHeader())
        return;
    switch (_state) {
    case PanelRankingStates::Weekly:
        newInnerPanel->OnWeekChanged(IdOf(WeekHeader()->SelectedWeek()));
        break;
    case PanelRankingStates::Arena: {
        const auto& arenas = EnvironmentVariable::Instance()->ArenaList();
        // The first arena is preselected only when the header holds none, so coming back to the
        // tab keeps an earlier choice.
        if (!ArenaHeader()->SelectedArena() && !arenas.empty())
            ArenaHeader()->SetSelectedArena(arenas.front());
        if (const auto& arena = ArenaHeader()->SelectedArena())
            newInnerPanel->OnArenaChanged(arena->Id);
        break;
    }
    case PanelRankingStates::General: {
        // The season whose place Home shows, which is what its tiles and the menu open.
        const auto season = SessionWeek::Instance()->RankedSeason();
        if (!SeasonHeader()->SelectedSeason() && season)
            SeasonHeader()->SetSelectedSeason(*season);
        // With no season at all the list still gets a default Guid, and asks under that key unless
        // it is cached.
        const auto& selected = SeasonHeader()->SelectedSeason();
        newInnerPanel->OnSeasonChanged(selected ? selected->Id.value_or(Guid()) : Guid());
        break;
    }
    // Reached only when a chosen tab is switched back to Empty, since Empty to Empty returns early
    // in SetRankingState.
    case PanelRankingStates::Empty:
        throw Error("No ranking tab for the state {0}", _state);
    }
    SetActiveTabsHeaderVisual();
}

void PanelRanking::SetActiveTabsHeaderVisual()
{
    if (SeasonHeader())
        SeasonHeader()->SetActive(_state == PanelRankingStates::General);
    if (WeekHeader())
        WeekHeader()->SetActive(_state == PanelRankingStates::Weekly);
    if (ArenaHeader())
        ArenaHeader()->SetActive(_state == PanelRankingStates::Arena);
}

void PanelRanking::SetButtonState()
{
    struct Tab
    {
        PanelRankingStates state;
        QQuickItem* mark;
        QQuickItem* target;
        Button* button;
    };
    const Tab tabs[] = {{PanelRankingStates::General, selectGeneralRanking, leftTransform, btnGeneralRanking},
                        {PanelRankingStates::Arena, selectArenaRanking, centerTransform, btnArenaRanking},
                        {PanelRankingStates::Weekly, selectWeeklyRanking, rightTransform, btnWeeklyRanking}};
    const auto chosen = std::ranges::find(tabs, _state, &Tab::state);
    if (chosen == std::end(tabs))
        throw Error("No ranking tab for the state {0}", _state);
    for (const auto& tab : tabs) {
        tab.mark->setVisible(false);
        tab.button->SetSelected(tab.state == _state);
    }
    layoutArenaDate->setVisible(_state == PanelRankingStates::Arena);
    // The arena tab is left out because OnArenaChanged picks its layout itself, and this call
    // would undo a locked one.
    if (_state != PanelRankingStates::Arena)
        newInnerPanel->StandardLayoutActive();

    QQuickItem* track = arrowPosition->parentItem();
    // The middle of the target is mapped into the arrow's parent, where the arrow's x is measured.
    // A target 200 wide that starts at 300 has its centre at 400, so an arrow 40 wide moves to
    // 380.
    const double centre = track->mapFromItem(chosen->target, QPointF(chosen->target->width() / 2, 0)).x();
    Tween::MoveX(arrowPosition, centre - arrowPosition->width() / 2, 0.2s);
    chosen->mark->setVisible(true);
    ButtonInteractableAction();
}

Task<> PanelRanking::ButtonInteractableAction()
{
    const CancellationToken token = _cancellationTokenSource.Renew();
    // A QPointer turns null when its button is destroyed, so the test after the wait notices
    // buttons that are gone. The array is local, which keeps the code after the wait from reading
    // the panel's own fields.
    const QPointer<Button> tabs[] = {btnGeneralRanking, btnWeeklyRanking, btnArenaRanking};
    for (Button* tab : tabs)
        tab->SetInteractable(false);
    co_await Delay(1s, token);
    if (std::ranges::all_of(tabs, [](const QPointer<Button>& tab) { return !tab.isNull(); }))
        for (Button* tab : tabs)
            tab->SetInteractable(true);
}

WeekSelectionHeaderView::Data PanelRanking::WeekHeaderData()
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    // The week whose place Home shows, which is what its tile opens: once the season is over, the last one.
    std::optional<ReceiveDataWeek> shown = SessionWeek::Instance()->RankedWeek();
    if (!shown && reference.GetWeekCount() > 0)
        shown = reference.TryGetPenultimateWeek();
    return {.title = HeaderTitle,
            .weeks = reference.Weeks(),
            .selectedOption = shown ? ToText(shown->Id) : QString(),
            .type = PanelDropdownType::Createteamchooseweek,
            .selectedWeekChangedAction = [this](const std::optional<ReceiveDataWeek>& week) {
                // Goes straight to the list and not through SetRankingState: the header changes
                // the selection but never the tab, and the list ignores the call while another tab
                // is shown.
                newInnerPanel->OnWeekChanged(IdOf(week));
            }};
}

SeasonSelectionHeaderView::Data PanelRanking::SeasonHeaderData()
{
    // RankedSeason is also where SetUpHeader takes its first season from, so the bar and the list
    // start with the same one.
    const auto season = SessionWeek::Instance()->RankedSeason();
    return {.title = HeaderTitle,
            .records = EnvironmentVariable::Instance()->GeneralSeasons(),
            .selectedOption = season ? ToText(season->Id) : QString(),
            .type = PanelDropdownType::Createteamchooseweek,
            .selectedChangedAction = [this](const ReceiveDataGeneralSeason& chosen) {
                newInnerPanel->OnSeasonChanged(chosen.Id.value_or(Guid()));
            }};
}

ArenaSelectionHeaderView::Data PanelRanking::ArenaHeaderData()
{
    const auto& arenas = EnvironmentVariable::Instance()->ArenaList();
    // Calling front() on an empty list is undefined, so without arenas the text of a default Guid
    // is the selected option.
    return {
        .title = HeaderTitle,
        .records = arenas,
        .selectedOption = arenas.empty() ? Guid().ToString() : arenas.front().Id.ToString(),
        .type = PanelDropdownType::ArenaSelection,
        .selectedChangedAction = [this](const ReceiveDataArena& arena) { newInnerPanel->OnArenaChanged(arena.Id); }};
}

} // namespace kestrova
