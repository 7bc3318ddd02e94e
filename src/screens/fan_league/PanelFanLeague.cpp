/*
 * Runs the fan league screen as a small state machine with one active inner panel: the club
 * chooser, the ranking of the tribunes or the fans of one tribune. SetState builds and swaps these
 * panels, and a player without a tribune ends up at the chooser whichever state is asked for.
 * Rankings arrive through OnTribunes into SetDatas, which keeps them for the next panel that
 * SetState builds. A choice in the week bar goes to the fans list while that is the active panel,
 * and otherwise becomes a new ranking request.
 */
#include "screens/fan_league/PanelFanLeague.h"

#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/fan_league/InnerPanelEventsFanLeaguePopUp.h"
#include "screens/fan_league/chooser/DialogHowToAndRulesFanLeague.h"
#include "screens/fan_league/chooser/InnerPanelFanLeagueSelectedTeam.h"
#include "screens/fan_league/fans/InnerPanelFanLeagueTribune.h"
#include "screens/fan_league/ranking/InnerPanelFanLeagueSelectedTeamOrderPoint.h"
#include "screens/fan_league/ranking/ViewEventsFanLeagueSelectedTeamOrderPoint.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/widgets/assistant/AssistantIcon.h"
#include "user/UserManager.h"

namespace kestrova {

namespace {

constexpr auto HeaderTitle = "TXT_PANEL_FANLEAGUE_HEADER_DROPDOWN_TITLE";

// The text of the empty Guid is the week bar's key for the whole season; OnWeekSelectedCallback
// turns it back into the empty Guid for the request.
QString AllSeason()
{
    return Guid().ToString();
}

} // namespace

// No id yet gives false, the all-zero id gives true and a real id gives false, so a player whose
// id has not arrived is not sent to the chooser.
bool HasNoTribune()
{
    const std::optional<Guid>& id = UserManager::Instance()->TribuneId();
    return id && id->IsEmpty();
}

void PanelFanLeague::Initialize()
{
    StandalonePanel::Initialize();
    imgAssistantPanel->SetArt(ChangeAssistantSprite());
    ShowChangeButton(!HasNoTribune());
}

void PanelFanLeague::Registration()
{
    StandalonePanel::Registration();
    btnPointStatus->Clicked.Subscribe(this, &PanelFanLeague::OnRankingTabClicked);
    btnTribunes->Clicked.Subscribe(this, &PanelFanLeague::OnTribuneTabClicked);
    btnChangeTribune->Clicked.Subscribe(this, &PanelFanLeague::OnChangeTribuneClicked);
    ServerManager& server = *ServerManager::Instance();
    // Every answer redraws the screen, also one to its ranking panel's request.
    server.RegisterHandler<Opcodes::FanLeagueTribuneGetTribunes>(this, &PanelFanLeague::OnTribunes);
    // The answers to its rows' requests, which open that team.
    server.RegisterHandler<Opcodes::GetUserTeamDetails>(this, &PanelTeamDetailsProvider::OpenAnswer);
    // The server sends it unasked.
    server.RegisterHandler<Opcodes::FanLeagueGetFanOfTribune>(
        this,
        [this](const auto& standing, std::optional<std::uint8_t> error) { bottomPanel->OnStanding(standing, error); });
    // These two keep up to date what Initialize set once: a change to the zero id hides the change
    // button, a change to any other id shows it.
    UserManager& user = *UserManager::Instance();
    user.TribuneIdChanged.Subscribe(this, [this](const Guid& id) { ShowChangeButton(!id.IsEmpty()); });
    user.IsLegendStateChanged.Subscribe(this, [this] { imgAssistantPanel->SetArt(ChangeAssistantSprite()); });
    // A tapped tribune's fans come first; the tab opens on the player's own tribune.
    ViewEventsFanLeagueSelectedTeamOrderPoint::Selected.Subscribe(
        this, [this](ViewEventsFanLeagueSelectedTeamOrderPoint* row) {
            // Set just for the length of the call: SetState passes it by value to the fans list's
            // Init, so the reset afterwards does not reach that panel, and a later tap on the tab
            // finds it empty.
            _tappedTribune = row->Data().Id;
            OnTribuneTabClicked();
            _tappedTribune.reset();
        });
}

// SetUpHeaders and HookWeekHeader do nothing while the headers are missing, so a SetState made
// before this point left them undone; both are run again here.
void PanelFanLeague::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    SetUpHeaders();
    // The ranking that the open made came before the week bar did.
    HookWeekHeader();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

// Stores the ranking without touching the panel on show; SetState hands the copies to the panels
// it builds. With no own id, or an id that is not in the list, the bottom panel keeps the count it
// had.
void PanelFanLeague::SetDatas(const std::vector<DataTribuneRanking>& datas)
{
    _datas = datas;
    _datasTribuneRanking = datas;
    const std::optional<Guid>& own = UserManager::Instance()->TribuneId();
    if (!own)
        return;
    const auto mine = std::ranges::find(_datasTribuneRanking, *own, &DataTribuneRanking::Id);
    if (mine != _datasTribuneRanking.end())
        bottomPanel->SetCurrentRankingOfNewUser(mine->CountOfFans);
}

// Moves to the asked state, or to the chooser if the player has no tribune. Example: the chooser
// shows and Tribune is asked for without a tribune; _state goes to Tribune and back to
// SelectedTeam, the chooser is neither closed nor rebuilt, and the tabs and headers are set for it
// again.
void PanelFanLeague::SetState(PanelFanLeagueState value)
{
    // The state alone is not enough: _state starts as SelectedTeam before any panel exists, and
    // the weak pointer turns null when a panel is destroyed. In both cases the panel must still be
    // built.
    if (value == _state && _activatedPanel)
        return;
    _state = value;
    if (value != PanelFanLeagueState::SelectedTeam && HasNoTribune())
        _state = PanelFanLeagueState::SelectedTeam;
    // A chooser that shows stays; any other panel would lie beneath the new one.
    if (_activatedPanel && !(_state == PanelFanLeagueState::SelectedTeam && _isTribuneClicked))
        _activatedPanel->DeActivate();
    // Needs the final _state, so it comes after the fallback to the chooser.
    SetUpHeaders();

    switch (_state) {
    case PanelFanLeagueState::SelectedTeamOrderPoint: {
        auto& ranking = Require(Factory::GetObject<InnerPanelFanLeagueSelectedTeamOrderPoint>(contentPanel),
                                "The ranking of the tribunes");
        ranking.Init([this](const QString& week) { OnWeekSelectedCallback(week); });
        ranking.SetDatas(_datas);
        // Comes before HookWeekHeader, because the week bar's callback picks its receiver by the
        // active panel.
        SetActivatedPanel(&ranking);
        contentInnerPanelPopUpTransform->setVisible(true);
        SetTabs(true);
        // Cleared by both rankings, so that the next move to SelectedTeam closes them and builds a
        // new chooser.
        _isTribuneClicked = false;
        HookWeekHeader();
        break;
    }
    case PanelFanLeagueState::SelectedTeam:
        // True while the chooser is the active panel. A repeated move to SelectedTeam then skips
        // the building and keeps the player's chosen card.
        if (!_isTribuneClicked) {
            auto& chooser =
                Require(Factory::GetObject<InnerPanelFanLeagueSelectedTeam>(contentPanel), "The club chooser");
            chooser.SetOwner(this);
            chooser.SetDatas(EnvironmentVariable::Instance()->Teams());
            SetActivatedPanel(&chooser);
        }
        _isTribuneClicked = true;
        // The chooser has a button of its own.
        contentInnerPanelPopUpTransform->setVisible(false);
        SetTabs(false);
        break;
    case PanelFanLeagueState::Tribune: {
        auto& fans = Require(Factory::GetObject<InnerPanelFanLeagueTribune>(contentPanel), "The fans of a tribune");
        fans.Init(_datasTribuneRanking, _tappedTribune);
        SetActivatedPanel(&fans);
        contentInnerPanelPopUpTransform->setVisible(true);
        SetTabs(false);
        _isTribuneClicked = false;
        HookWeekHeader();
        break;
    }
    }
}

// Held weakly, since the panel can be destroyed elsewhere; SetState reads a null pointer as no
// panel.
void PanelFanLeague::SetActivatedPanel(InnerPanel* panel)
{
    _activatedPanel = panel;
    // The new panel goes to the front of the child list, which puts it beneath its siblings in the
    // stacking order. If it is the first child already, there is nothing to move.
    if (QQuickItem* first = contentPanel->childItems().constFirst(); first != panel)
        panel->stackBefore(first);
}

// The current tab is selected but cannot be tapped, the other one can. The chooser passes false as
// well, which leaves the ranking tab open to a tap.
void PanelFanLeague::SetTabs(bool rankingCurrent)
{
    SetRankingTab(rankingCurrent);
    btnPointStatus->SetInteractable(!rankingCurrent);
    btnTribunes->SetInteractable(rankingCurrent);
    btnPointStatus->SetSelected(rankingCurrent);
    btnTribunes->SetSelected(!rankingCurrent);
}

// The chooser's SetTabs(false) has left the tribunes tab disabled. From here the path is that of a
// tap on the ranking tab, so the new tribune must be known beforehand: while HasNoTribune holds,
// SetState stays at the chooser.
void PanelFanLeague::OpenInnerPanelSelectedTeamOrderPoint()
{
    btnTribunes->SetInteractable(true);
    OnRankingTabClicked();
}

void PanelFanLeague::OnRankingTabClicked()
{
    SFXManager::ButtonClickSoundAction();
    SetRankingTab(true);
    SetState(PanelFanLeagueState::SelectedTeamOrderPoint);
    // Without a tribune the chooser stays, and the marker with it.
    SetRankingTab(_state == PanelFanLeagueState::SelectedTeamOrderPoint);
}

void PanelFanLeague::OnTribuneTabClicked()
{
    SFXManager::ButtonClickSoundAction();
    SetRankingTab(false);
    // _tappedTribune may be set at this moment by a tapped ranking row; without it the fans list
    // falls back to the player's own tribune.
    SetState(HasNoTribune() ? PanelFanLeagueState::SelectedTeam : PanelFanLeagueState::Tribune);
}

void PanelFanLeague::OnChangeTribuneClicked()
{
    auto* dialog = PanelService::CreateDialog<DialogHowToAndRulesFanLeague>(0);
    if (!dialog)
        return;
    // The callback checks a weak pointer, so a tap in the dialog does nothing once the screen is
    // gone.
    const QPointer<PanelFanLeague> self = this;
    dialog->BtnChangeTribuneClicked.Subscribe(this, [self] {
        if (self)
            self->SetState(PanelFanLeagueState::SelectedTeam);
    });
}

void PanelFanLeague::OnWeekSelectedCallback(const QString& weekId)
{
    // The fans list makes its own requests for a week; a ranking request beside them is not
    // wanted.
    if (_state == PanelFanLeagueState::Tribune)
        return;
    // An empty text and one that does not parse both become the empty Guid, so a bad id asks for
    // the whole season instead of failing.
    const Guid week = weekId.isEmpty() ? Guid() : Guid::Parse(weekId).value_or(Guid());
    ServerManager::Instance()->Send<Opcodes::FanLeagueTribuneGetTribunes>(week);
}

void PanelFanLeague::SetUpHeaders()
{
    if (!TitleHeader() || !WeekHeader())
        return;
    // Exactly one of the two headers is active at a time, and nothing changes until both exist.
    const bool weeks = _state != PanelFanLeagueState::SelectedTeam;
    WeekHeader()->SetActive(weeks);
    TitleHeader()->SetActive(!weeks);
}

void PanelFanLeague::HookWeekHeader()
{
    // The chooser has no week bar, so there is nothing to reset in that state.
    if (!WeekHeader() || _state == PanelFanLeagueState::SelectedTeam)
        return;
    WeekHeader()->Dropdown()->Select(AllSeason());
}

TitleHeaderView::Data PanelFanLeague::TitleHeaderData()
{
    return {.title = Language::GetValue(HeaderTitle), .buttons = {.infoAction = [this] { OpenInfo(); }}};
}

WeekSelectionHeaderView::Data PanelFanLeague::WeekHeaderData()
{
    // Runs at each choice, so it looks up the active panel then and not when the header is made. A
    // missing week or a week without an id is passed on as an empty text, which both receivers
    // take as the whole season.
    const auto chosen = [this](const std::optional<ReceiveDataWeek>& week) {
        const QString id = week && week->Id ? week->Id->ToString() : QString();
        if (auto* fans = qobject_cast<InnerPanelFanLeagueTribune*>(_activatedPanel.data()))
            fans->OnWeekSelected(id);
        else
            OnWeekSelectedCallback(id);
    };
    return {.title = "TXT_PANEL_FANLEAGUE_HEADER_DROPDOWN_TITLE_WEEK",
            .weeks = EnvironmentVariable::Instance()->Weeks(),
            .hasGeneralWeek = true,
            .selectedOption = AllSeason(),
            .type = PanelDropdownType::Fanleague,
            .selectedWeekChangedAction = chosen,
            .buttons = {.infoAction = [this] { OpenInfo(); }}};
}

void PanelFanLeague::OpenInfo()
{
    PanelService::OpenPanel(PanelTypes::InfoDetail,
                            PanelInfoDetailProvider::Data{Language::GetValue("TXT_PANEL_INFO_FANLEAGUE_TITLE"),
                                                          Language::GetValue("TXT_PANEL_INFO_FANLEAGUE_DESCRIPTION")});
}

void PanelFanLeague::ShowChangeButton(bool shown)
{
    btnChangeTribune->SetInteractable(shown);
    btnChangeTribune->setVisible(shown);
}

// On an error the player gets a dialog and the last ranking stays in place.
void PanelFanLeague::OnTribunes(const OptionalList<DataTribuneRanking>& list, std::optional<std::uint8_t> error)
{
    if (error) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      Language::GetValue("StadiumServerError"));
        return;
    }
    SetDatas(Items(list));
}

} // namespace kestrova
