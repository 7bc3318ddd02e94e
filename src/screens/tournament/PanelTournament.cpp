/*
 * Runs the tournament screen: two tabs, a header bar for each, and the tournament they share.
 * Initialize takes over _instance and chooses the first tournament listed. A tab click goes to
 * TournamentStateChanged, which records the tab, switches header and content, and loads the inner
 * panel now shown. Choices made in the header bars come back through two callbacks, which reload
 * only the tab they concern.
 */
#include "screens/tournament/PanelTournament.h"

#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "net/ServerManager.h"
#include "screens/pitch/cards/ViewCoach.h"
#include "screens/pitch/cards/ViewPlayer.h"
#include "screens/tournament/leaderboard/InnerPanelTournamentLeaderboard.h"
#include "screens/tournament/matches/InnerPanelTournamentMatches.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

void PanelTournament::Initialize()
{
    StandalonePanel::Initialize();
    // A newer tournament screen replaces the older one.
    if (_instance && _instance != this)
        _instance->Destroy();
    _instance = this;
    const auto& tournaments = EnvironmentVariable::Instance()->TournamentList();
    // An empty list leaves no tournament chosen, and the tabs then switch without loading
    // anything.
    if (!tournaments.empty())
        _dataTournament = tournaments.front();
}

void PanelTournament::Registration()
{
    StandalonePanel::Registration();
    // The tab's number is cast straight to TournamentState, so the tabs must be numbered like the
    // enum: 0 for Leaderboard, 1 for Match.
    headerTabs->onTabClickedAction.Subscribe(
        this, [this](int type) { TournamentStateChanged(static_cast<TournamentState>(type)); });
    ViewPlayer::PlayerSelected.Subscribe(this, &PanelTournament::OnCardSelected);
    ViewCoach::CoachSelected.Subscribe(this, &PanelTournament::OnCardSelected);
    // The answers to its cards' requests, which open that team.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserTeamDetails>(this,
                                                                            &PanelTeamDetailsProvider::OpenAnswer);
}

void PanelTournament::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    // While the state is still Default, this turns both header bars off.
    HeaderCheck();
}

void PanelTournament::OnStart()
{
    StandalonePanel::OnStart();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelTournament::OnDestroy()
{
    // A replaced screen may be destroyed after its successor has registered itself; clearing
    // without this test would lose the live one.
    if (_instance == this)
        _instance = nullptr;
    StandalonePanel::OnDestroy();
}

void PanelTournament::TournamentStateChanged(TournamentState state)
{
    // Stored first, since HeaderCheck reads it.
    _tournamentState = state;
    HeaderCheck();
    matchContent->setVisible(state == TournamentState::Match);
    rankingContent->setVisible(state == TournamentState::Leaderboard);
    // Header and contents have switched by now, so a tab opens even when there is no tournament to
    // load.
    if (!_dataTournament)
        return;
    if (state == TournamentState::Leaderboard)
        panelLeaderboard->OpenLeaderboard(*_dataTournament);
    else if (state == TournamentState::Match) {
        // The week is read anew whenever this tab is opened, which is why OnSelectedWeekChanged
        // can ignore a choice made while the other tab is open. With no week, or a week without an
        // Id, Init gets an empty Guid.
        const auto week = SelectedWeek();
        panelTournamentMatches->Init(week ? week->Id.value_or(Guid()) : Guid(), _dataTournament->HasBannerOnMatch);
    }
}

void PanelTournament::HeaderCheck()
{
    // Either header may be absent, so each is tested before use.
    if (WeekHeader())
        WeekHeader()->SetActive(_tournamentState == TournamentState::Match);
    if (TournamentHeader())
        TournamentHeader()->SetActive(_tournamentState == TournamentState::Leaderboard);
}

std::optional<ReceiveDataWeek> PanelTournament::SelectedWeek() const
{
    return WeekHeader() ? WeekHeader()->SelectedWeek() : std::nullopt;
}

void PanelTournament::OnSelectedWeekChanged(const std::optional<ReceiveDataWeek>& week)
{
    // Losing the selection reloads nothing, so the matches on show stay.
    if (!week)
        return;
    if (_tournamentState == TournamentState::Match && _dataTournament)
        panelTournamentMatches->Init(week->Id.value_or(Guid()), _dataTournament->HasBannerOnMatch);
}

// The chosen tournament stays chosen: the leaderboard tab opens it again after a change of tab.
void PanelTournament::OnTournamentLeaderBoardSelected(const DataTournament& tournament)
{
    _dataTournament = tournament;
    if (_tournamentState == TournamentState::Leaderboard)
        panelLeaderboard->OpenLeaderboard(tournament);
}

void PanelTournament::InfoAction()
{
    PanelService::OpenPanel(PanelTypes::InfoDetail,
                            PanelInfoDetailProvider::Data{Language::GetValue("TXT_PANEL_INFO_TOURNAMENT_TITLE"),
                                                          Language::GetValue("TXT_PANEL_INFO_TOURNAMENT_DESCRIPTION")});
}

void PanelTournament::OnCardSelected(SquadMember* card)
{
    if (!card)
        return;
    // The detail screen gets an object of its own, so later changes to the card do not alter what
    // it shows. An empty slot opens nothing.
    const auto member = std::make_shared<const SquadPlayer>(card->Occupant());
    if (!member->IsEmpty())
        PanelService::OpenPanel(PanelTypes::PlayerDetail, PanelPlayerDetailProvider::Data{member, true, this});
}

HeaderViewData PanelTournament::Buttons()
{
    // Both header bars take their buttons from here, so the information screen opens the same way
    // from either tab.
    return {.infoAction = [this] { InfoAction(); }};
}

WeekSelectionHeaderView::Data PanelTournament::WeekHeaderData()
{
    // The header starts on the current week, or on an empty text when there is none. Its title is
    // passed as a language key, unlike the texts in InfoAction, which are looked up first.
    const auto& current = SessionWeek::Instance()->GetCurrentWeek();
    return {.title = "TXT_PANEL_ONEONONEMATCH_HEADER_DROPDOWN_TITLE",
            .weeks = EnvironmentVariable::Instance()->Weeks(),
            .selectedOption = current ? ToText(current->Id) : QString(),
            .type = PanelDropdownType::Tournament,
            .selectedWeekChangedAction =
                [this](const std::optional<ReceiveDataWeek>& week) { OnSelectedWeekChanged(week); },
            .buttons = Buttons()};
}

TournamentSelectionHeaderView::Data PanelTournament::TournamentHeaderData()
{
    // The preselected option is the front of the list, the same rule by which Initialize chooses
    // its tournament. An empty list gives the text of an empty Guid.
    const auto& tournaments = EnvironmentVariable::Instance()->TournamentList();
    return {.title = "TXT_PANEL_TOURNAMENT_HEADER_DROPDOWN_TITLE",
            .records = tournaments,
            .selectedOption = tournaments.empty() ? Guid().ToString() : tournaments.front().Id.ToString(),
            .type = PanelDropdownType::ArenaSelection,
            .selectedChangedAction =
                [this](const DataTournament& tournament) { OnTournamentLeaderBoardSelected(tournament); },
            .buttons = Buttons()};
}

} // namespace kestrova
