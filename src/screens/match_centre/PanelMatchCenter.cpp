#include "screens/match_centre/PanelMatchCenter.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/match_centre/fixtures/InnerPanelFixture.h"
#include "screens/match_centre/live/InnerPanelLiveMatch.h"
#include "screens/match_centre/table/InnerPanelLeagueTable.h"

namespace kestrova {

void PanelMatchCenter::SetState(MatchCenterState value)
{
    RunSetState(value);
}

// No week asked for leaves the one shown.
void PanelMatchCenter::SetData(const PanelFixturesProvider::Data& data)
{
    SetState(MatchCenterState::Fixture);
    if (data.selectedWeek.isEmpty())
        return;
    _selectedWeek = data.selectedWeek;
    ShowAskedWeek(data.selectedWeek);
}

// As the screen opens, its bars are built again and a new fixtures list moves the bar to the newest week; on a screen
// already showing the tab nothing is built at all. The week asked for comes after all of that.
Task<> PanelMatchCenter::ShowAskedWeek(QString week)
{
    co_await WaitUntil(this, [this] { return _state == MatchCenterState::Fixture && WeekHeader(); });
    co_await NextFrame();
    if (_state == MatchCenterState::Fixture && WeekHeader())
        WeekHeader()->Dropdown()->Select(week);
}

Task<> PanelMatchCenter::RunSetState(MatchCenterState value)
{
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
    if (_state == value)
        co_return;
    const MatchCenterState previous = _state;
    if (previous == MatchCenterState::None)
        co_await WaitUntil(this, [this] { return TitleHeader() && WeekHeader(); });
    // A new fixtures list moves the bar to the newest week as it is built; coming back, the tab shows the week that was
    // chosen on it, if one was.
    const QString week = _chosenWeek;

    switch (value) {
    case MatchCenterState::Fixture:
        SetActiveInnerPanel(Factory::GetObject<InnerPanelFixture>(contentPanel));
        TitleHeader()->SetActive(false);
        navbarTopPanelMatchCenter->FixtureButtonAnim();
        break;
    case MatchCenterState::LiveMatch:
        SetUpTitleHeader("TXT_FIXTURE_HEADER_BTN_LIVE_MATCH");
        SetActiveInnerPanel(Factory::GetObject<InnerPanelLiveMatch>(contentPanel));
        navbarTopPanelMatchCenter->LiveMatchButtonAnim();
        break;
    case MatchCenterState::LeagueTable:
        SetUpTitleHeader("TXT_FIXTURE_HEADER_BTN_LEAUGE_TABLE");
        SetActiveInnerPanel(Factory::GetObject<InnerPanelLeagueTable>(contentPanel));
        navbarTopPanelMatchCenter->LeagueTableButtonAnim();
        break;
    case MatchCenterState::None:
        break;
    }
    if (previous != MatchCenterState::None && value == MatchCenterState::Fixture) {
        WeekHeader()->SetActive(true);
        if (!week.isEmpty())
            WeekHeader()->Dropdown()->Select(week);
    }
    _state = value;
}

void PanelMatchCenter::SetUpTitleHeader(const char* key)
{
    WeekHeader()->SetActive(false);
    TitleHeader()->SetActive(true);
    TitleHeader()->Init({.title = Language::GetValue(key)});
}

void PanelMatchCenter::SetActiveInnerPanel(InnerPanel* panel)
{
    if (_activeInnerPanel && _activeInnerPanel != panel)
        _activeInnerPanel->DeActivate();
    _activeInnerPanel = panel;
}

WeekSelectionHeaderView::Data PanelMatchCenter::WeekHeaderData()
{
    // Forced: the list and the bar both choose a week as the tab comes back, and the later choice must win. A week
    // chosen while the tab is shown is the one that it comes back to.
    const auto send = [screen = QPointer(this)](const std::optional<ReceiveDataWeek>& week) {
        if (!week || !week->Id)
            return;
        if (screen && screen->_state == MatchCenterState::Fixture)
            screen->_chosenWeek = ToText(*week->Id);
        ServerManager::Instance()->Send<Opcodes::GetWeeklyFixtures>(*week->Id, {.force = true});
    };
    return {.title = "TXT_PANEL_FIXTURE_HEADER_DROPDOWN_SAFF",
            .weeks = EnvironmentVariable::Instance()->Weeks(),
            .selectedOption = _selectedWeek,
            .type = PanelDropdownType::Tournament,
            .selectedWeekChangedAction = send};
}

void PanelMatchCenter::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    CheckWeek();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void PanelMatchCenter::CheckWeek()
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    if (_selectedWeek.isEmpty() && reference.GetWeekCount() > 0)
        _selectedWeek = ToText(reference.TryGetPenultimateWeek().Id);
}

void PanelMatchCenter::OnHidden()
{
    StandalonePanel::OnHidden();
    if (SoundManager::Instance())
        SoundManager::MainSoundAction({.primary = true, .secondary = true});
}

} // namespace kestrova
