/*
 * Builds the strip of week cells, keeps their points and the countdown on the last cell current,
 * and moves the selection border. Init first gathers the cells and then makes their views, because
 * the last cell differs from the others in width, text and behaviour. Taps and arrows only raise
 * events; ShowSelected is the way back, and it marks the cell. The first focus also settles the
 * room between the cells, which every later position depends on.
 */
#include "screens/squad/weeks/PanelCreateTeamDropdown.h"

#include "foundation/formatting/TimerExtensions.h"
#include "foundation/language/Language.h"
#include "foundation/views/Factory.h"
#include "screens/squad/weeks/WeekSummary.h"
#include "ui/panels/headers/HeaderViewUtil.h"
#include "ui/widgets/dropdown/ViewDropdown.h"
#include "ui/widgets/dropdown/ViewDropdownCreateTeamOption.h"

namespace kestrova {
namespace {

// The widths of the selection border; a cell is wider by the room around it, at least this much.
constexpr double WeekWidth = 156;
constexpr double BuildSquadWidth = 216;
constexpr double SmallestRoom = 10;

} // namespace

void PanelCreateTeamDropdown::Registration()
{
    WeekStrip::Registration();
    // The arrows count from the selected cell and check no bounds here; ShowSelected switches off
    // the one that would lead past an end.
    leftButton->Clicked.Subscribe(this, [this] { OnArrowAction.Raise(SelectedIndex() - 1); });
    rightButton->Clicked.Subscribe(this, [this] { OnArrowAction.Raise(SelectedIndex() + 1); });
    GameManager::WeeklySummariesReceived.Subscribe(this, &PanelCreateTeamDropdown::ShowPoints);
}

void PanelCreateTeamDropdown::Init(const std::vector<ReceiveDataWeek>& weeks)
{
    const DropdownOptions labels = HeaderViewUtil::GetWeekOption(weeks, false);
    for (const ReceiveDataWeek& week : weeks) {
        // A week without an id could be neither looked up nor selected, so it gets no cell.
        // ShowSelected therefore finds nothing for an empty id either.
        if (!week.Id)
            continue;
        const QString key = week.Id->ToString();
        _cells.push_back({week, ViewDropdown::TextOf(PanelDropdownType::Createteamchooseweek, key, labels.Value(key))});
    }
    // The timer's handlers write to the last cell, so without cells the timer is not started.
    if (_cells.empty())
        return;
    // Only once all the cells are gathered does CreateCell know which is the last.
    for (int index = 0; index < CellCount(); ++index)
        CreateCell(index);
    ShowPoints();

    _timeManager.OnTimeUpdated.Subscribe(this, &PanelCreateTeamDropdown::UpdateTimeText);
    // When the countdown ends, the last cell goes back to its own label.
    _timeManager.OnTimeFinished.Subscribe(this, [this] { _cells.back().view->SetText(_cells.back().label); });
    _timeManager.Initialize();
    _timeManager.UpdateTime();
    SetUpdating(true);
}

// With the initial room of 20, cell 2 stands at 2 * 176 = 352 and is 176 wide; the last cell is
// 236 wide. The content ends where the newest cell ends, so the cells must be made in ascending
// order.
void PanelCreateTeamDropdown::CreateCell(int index)
{
    Cell& cell = _cells[index];
    const bool isLast = index + 1 == CellCount();
    cell.view = &Require(Factory::GetObject<ViewDropdownCreateTeamOption>(optionsContent), "The week's cell");
    cell.view->setX(index * (WeekWidth + _room));
    cell.view->setWidth((isLast ? BuildSquadWidth : WeekWidth) + _room);
    cell.view->SetData({.index = index,
                        .value = cell.week.Id->ToString(),
                        .text = cell.label,
                        .pointText = isLast ? Language::GetValue("TXT_PANEL_HOME_HEADER_BTN_MYTEAM") : QString(),
                        .selected = [this, index](const QString&) { OnWeekSelected.Raise(_cells[index].week); },
                        .dropdown = this});
    optionsContent->setWidth(cell.view->x() + cell.view->width());
}

void PanelCreateTeamDropdown::ShowPoints()
{
    // The last cell is left out, as it carries the squad's text in place of points. If the
    // summaries come before Init there are no cells and nothing happens.
    for (int index = 0; index + 1 < CellCount(); ++index) {
        const int points = WeekSummary::Of(_cells[index].week.Id).weeklyTotalPoint;
        _cells[index].view->SetPointText(QString::number(points) +
                                         Language::GetValue(std::abs(points) == 1 ? "TXT_CREATE_TEAM_DROPDOWN_PTS_ONE"
                                                                                  : "TXT_CREATE_TEAM_DROPDOWN_PTS"));
    }
}

void PanelCreateTeamDropdown::ShowSelected(const std::optional<Guid>& weekId)
{
    const auto cell = std::ranges::find_if(_cells, [&](const Cell& cell) { return cell.week.Id == weekId; });
    if (cell == _cells.end())
        return;
    OnSelectionEffect.Raise(static_cast<int>(cell - _cells.begin()));
    leftButton->SetInteractable(cell != _cells.begin());
    // Despite its name, IsLastWeek is true when a later cell exists, which is just when the right
    // arrow has somewhere to go.
    rightButton->SetInteractable(IsLastWeek());
}

void PanelCreateTeamDropdown::FocusCell(QQuickItem* cell, bool isBuildSquad)
{
    // AlignStart moves the cells, so it must run before the cell's position is read. The border
    // then jumps to the first cell and slides to the later ones.
    if (!_hasFocused)
        AlignStart();
    const double borderX = cell->x() + _room / 2;
    const double borderWidth = isBuildSquad ? BuildSquadWidth : WeekWidth;
    if (!std::exchange(_hasFocused, true)) {
        selectionBorder->setX(borderX);
        selectionBorder->setWidth(borderWidth);
        scrollRect->JumpToItem(cell);
        return;
    }
    // The slide before this one is ended first, or two of them would pull at the border together.
    _borderSlide.Kill(true);
    _borderSlide = Tween::Sequence(this)
                       .Append(Tween::MoveX(selectionBorder, borderX, 500ms).SetEase(Ease::OutQuart))
                       .Join(Tween::To(selectionBorder, "width", borderWidth, 500ms).SetEase(Ease::OutQuart));
    scrollRect->ScrollToItem(cell, 0.5, 250ms);
}

// The strip rests at its end, on the squad's cell. The room between the cells is chosen so that whole weeks fill the
// rest of the view there, rather than the earliest week in view being cut at the edge.
void PanelCreateTeamDropdown::AlignStart()
{
    const double view = scrollRect->width();
    const int weeks = CellCount() - 1;
    // In a view 800 wide, (800 - 216 - 10) / 166 gives 3 whole weeks, and the room becomes (800 -
    // 216 - 468) / 4 = 29. Three weeks of 185 and the last cell of 245 then fill the 800 exactly.
    // Rounding down keeps the room from falling below SmallestRoom.
    const int shown = int((view - BuildSquadWidth - SmallestRoom) / (WeekWidth + SmallestRoom));
    // With no whole week in view, or with all of them in view, there is no edge to align to and
    // the room stays as it is.
    if (shown < 1 || shown >= weeks)
        return;
    _room = (view - BuildSquadWidth - shown * WeekWidth) / (shown + 1);
    for (int index = 0; index < CellCount(); ++index) {
        QQuickItem* cell = _cells[index].view;
        cell->setX(index * (WeekWidth + _room));
        cell->setWidth((index == weeks ? BuildSquadWidth : WeekWidth) + _room);
    }
    optionsContent->setWidth(_cells.back().view->x() + _cells.back().view->width());
}

void PanelCreateTeamDropdown::OnUpdate(Seconds)
{
    _timeManager.UpdateTime();
}

void PanelCreateTeamDropdown::UpdateTimeText(std::chrono::seconds remaining)
{
    // Called at every update, but the text is set only when the remaining seconds have changed.
    if (std::exchange(_remainingTime, remaining) != remaining)
        _cells.back().view->SetText(GetTimerFormat(remaining));
}

} // namespace kestrova
