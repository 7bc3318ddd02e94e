/*
 * Builds the strip of a member's weeks and gets one of them selected. AfterInitialize asks for the
 * list of weeks, LoadWeekList turns the answer into summaries, and BuildCells adds the cells with
 * short pauses, sending the first breakdown request on the way. Breakdowns come back separately to
 * the handlers set in Registration, which store the record in its week's cell and then select that
 * cell. When the panel is shown again, OnShown selects from the cells already built.
 */
#include "screens/footballer_details/weeks/InnerPanelPlayerWeeklyDetails.h"

#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/footballer_details/weeks/WeekRules.h"

namespace kestrova {

namespace {

constexpr Seconds CellPause = 10ms;
/// The strip ends this many cells after the left edge of the one scrolled to.
constexpr int CellsAhead = 5;

// The first cells get a pause one by one, later ones in groups. For a footballer that is after
// indexes 0 to 19, then 21, 28 and 35; for a coach after 0 to 7, then 10, 20 and 30.
bool PausesAfter(int index, bool isPlayer)
{
    return isPlayer ? index < 20 || index % 7 == 0 : index < 8 || index % 10 == 0;
}

} // namespace

template <Opcodes Opcode>
Task<> InnerPanelPlayerWeeklyDetails::LoadWeekList(Guid memberId)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcode>(memberId);
    if (answer.HasError() || !isVisible())
        co_return SetLoading(false);
    std::vector<Summary> weeks;
    for (const auto& record : Items(answer.data))
        weeks.push_back(record.Summary());
    BuildCells(std::move(weeks));
}

template <Opcodes Opcode, class Record>
void InnerPanelPlayerWeeklyDetails::ReceiveWeeks(std::optional<Guid> Record::*weekId,
                                                 std::optional<Record> Cell::*store)
{
    // The answers to the cells' requests, which a tap on another cell may overtake.
    ServerManager::Instance()->RegisterHandler<Opcode>(this, [=, this](AnswerOf<Opcode> data, ErrorOf<Opcode> error) {
        if (error || !data || !isVisible())
            return;
        if (Cell* cell = CellOf((*data).*weekId)) {
            // The record goes in before the selection, because listeners of SelectedViewChanged
            // read it from the cell.
            cell->*store = std::move(data);
            Cell::SetSelectedView(*cell);
        }
    });
}

void InnerPanelPlayerWeeklyDetails::Registration()
{
    InnerPanel::Registration();
    ReceiveWeeks<Opcodes::GetPlayerWeeklyPointDetails>(&ReceiveDataPlayerWeeklyPointDetails::weekId, &Cell::PlayerData);
    ReceiveWeeks<Opcodes::GetCoachWeeklyPointDetails>(&ReceiveDataCoachWeeklyPointDetails::WeekId, &Cell::CoachData);
}

void InnerPanelPlayerWeeklyDetails::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    const SquadPlayer* member = PanelPlayerDetails::Around(this).SquadMemberData();
    if (!member)
        return;
    SetLoading(true);
    if (member->IsPlayer())
        LoadWeekList<Opcodes::GetPlayerSummaryWeeksPointDetails>(member->Id);
    else
        LoadWeekList<Opcodes::GetCoachSummaryWeeksPointDetails>(member->Id);
}

void InnerPanelPlayerWeeklyDetails::OnShown()
{
    InnerPanel::OnShown();
    // Hiding a cell drops its selection, so a strip shown again can have cells with none selected.
    // While the list is still empty, the first request is left to BuildCells.
    if (!Cell::SelectedView() && !_viewPlayerWeeklySelections.isEmpty())
        SelectLatestWeek();
}

void InnerPanelPlayerWeeklyDetails::SelectLatestWeek()
{
    const int current = WeekRules::CurrentWeek();
    // In week 12 this looks up week 11; in week 1 it stays at 1, as there is no earlier one.
    const auto week = EnvironmentVariable::Instance()->GetWeek(current < 2 ? current : current - 1);
    Cell* cell = CellOf(week ? week->Id : std::nullopt);
    if (!cell)
        return;
    if (cell->PlayerData || cell->CoachData)
        Cell::SetSelectedView(*cell);
    else
        cell->RequestOwnWeek();
}

Task<> InnerPanelPlayerWeeklyDetails::BuildCells(std::vector<Summary> weeks)
{
    // The answer to an earlier panel or tab may come first; the last one is this strip's.
    const CancellationToken token = _building.Renew();
    _viewPlayerWeeklySelections.clear();
    DestroyChildren(contentParentOfWeeklyPointSelection);

    const SquadPlayer member = Require(PanelPlayerDetails::Around(this).SquadMemberData(), "The member shown");
    // The largest element of an empty range is undefined, hence the 0. Totals of 4, 11 and 7 give
    // 11, the full bar.
    const int max = weeks.empty() ? 0 : std::ranges::max(weeks, {}, &Summary::TotalPoint).TotalPoint;
    // One week before the reference week: with week 12 current and 11 as reference, the strip
    // scrolls by the cell of week 10.
    const int scrollWeek = WeekRules::ReferenceWeek(member) - 1;
    const Cell* scrollTarget = nullptr;
    std::ranges::stable_sort(weeks, {}, &Summary::WeekNo);
    for (int index = 0; Summary & week : weeks) {
        week.Id = member.Id;
        const Cell& cell = AddCell(week, max);
        if (week.WeekNo == scrollWeek)
            scrollTarget = &cell;
        // The request follows AddCell, since the answer may come during a later pause and is
        // dropped if its week has no cell yet.
        if (WeekRules::AsksAt(member, week.WeekNo))
            Cell::RequestWeek(member.IsPlayer(), WeekRules::RequestWeek(member), member.Id);
        if (PausesAfter(index++, member.IsPlayer()))
            co_await Delay(CellPause, token);
    }
    if (scrollTarget)
        ScrollToChild(*scrollTarget);
    SetHasWeeks(!weeks.empty());
    SetLoading(false);
}

ViewPlayerWeeklyPointSelection& InnerPanelPlayerWeeklyDetails::AddCell(Summary week, int max)
{
    Cell& cell = Require(Factory::GetObject<Cell>(contentParentOfWeeklyPointSelection), "The week's cell");
    cell.SetSummaryData(std::move(week), max);
    _viewPlayerWeeklySelections.append(&cell);
    return cell;
}

ViewPlayerWeeklyPointSelection* InnerPanelPlayerWeeklyDetails::CellOf(const std::optional<Guid>& weekId) const
{
    for (Cell* cell : _viewPlayerWeeklySelections)
        if (cell->SummaryData().WeekId == weekId)
            return cell;
    return nullptr;
}

void InnerPanelPlayerWeeklyDetails::ScrollToChild(const QQuickItem& child)
{
    // The new cells need their places before x and the furthest position are read. With x 900,
    // width 100 and a viewport of 400 the position is 900 + 500 - 400 = 1000; near the start the
    // sum can be negative and is held at 0.
    scRect->UpdateLayout();
    const double position = child.x() + CellsAhead * child.width() - scRect->ViewportSize();
    scRect->SetScrollPosition(std::clamp(position, 0.0, scRect->MaxPosition()));
}

} // namespace kestrova
