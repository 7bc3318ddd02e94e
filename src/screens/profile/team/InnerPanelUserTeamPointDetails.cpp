/*
 * The first usable answer is kept in _datas and laid out as one cell per week. Selection goes
 * through the cell type: SelectedChanged brings the chosen cell to OnCellSelected, and
 * SetSelectedData writes its week into the labels. The detail buttons stay off until an answer has
 * been laid out, because they hand that same answer to the history panel.
 */
#include "screens/profile/team/InnerPanelUserTeamPointDetails.h"

#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/team/ViewUserTeamSummaryWeeklyPointSelection.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

using Cell = ViewUserTeamSummaryWeeklyPointSelection;

void InnerPanelUserTeamPointDetails::Initialize()
{
    ProfileDetailsCard::Initialize();
    SetButtonsInteractable(false);
}

void InnerPanelUserTeamPointDetails::Registration()
{
    ProfileDetailsCard::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(
        this, &InnerPanelUserTeamPointDetails::OnSummary);
    // The event belongs to the cell type, not to one cell, so a single subscription also covers
    // the cells made later.
    Cell::SelectedChanged.Subscribe(this, &InnerPanelUserTeamPointDetails::OnCellSelected);
}

void InnerPanelUserTeamPointDetails::OnBtnDetailsClicked()
{
    if (_datas)
        PanelService::OpenPanel(PanelTypes::UserTeamPointDetails, PanelUserTeamPointDetailsProvider::Data{*_datas});
}

void InnerPanelUserTeamPointDetails::AfterInitialize()
{
    ProfileDetailsCard::AfterInitialize();
    SetMine(Profile().IsMine());
    ServerManager::Instance()->Send<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(Profile().Data().userId,
                                                                                   {.force = true});
}

void InnerPanelUserTeamPointDetails::OnShown()
{
    ProfileDetailsCard::OnShown();
    // Before any week has been chosen there is nothing to restore.
    if (!_selectedData || !_selectedData->Week)
        return;
    // Coming back selects the week before the current one again, for example 11 when the current
    // week is 12. The pointer reads null if its cell has been destroyed.
    if (const auto found = _views.find(CurrentNumber() - 1); found != _views.end() && found->second)
        Cell::SetSelectedView(found->second);
}

int InnerPanelUserTeamPointDetails::CurrentNumber()
{
    // Without a current week the number is 1, which makes the week before it 0, the same key that
    // OnSummary gives a summary without a week.
    const auto& week = SessionWeek::Instance()->GetCurrentWeek();
    return week ? int(week->No) : 1;
}

// The first answer for the shown user is laid out, in its order; a week number is entered once.
void InnerPanelUserTeamPointDetails::OnSummary(const std::optional<DataUserTeamSummaryWeeklyPointDetails>& datas,
                                               ErrorByte error)
{
    if (error || !datas || _datas)
        return;
    const auto& summaries = Items(datas->UserTeamSummaryWeeklyPointDetails);
    // Returning before _datas is set lets a later answer still fill the card.
    if (summaries.empty())
        return;
    // The session asks for the user's own weeks too; another user's profile keeps to its own.
    const auto& owner = summaries.front().userId;
    // Only the first row's owner is compared, and an answer that names no owner is accepted.
    if (owner && *owner != Profile().ShownUserId())
        return;
    // Every cell gets the same maximum, so it must be known before the first is made: weeks of 40,
    // 75 and 60 points give 75 to all three. Badge points are not part of it.
    int best = 0;
    for (const auto& summary : summaries)
        best = std::max(best, summary.weeklyTotalPoint);
    const int current = CurrentNumber();
    // Set before any cell is selected, because SetSelectedData takes the half-season's points from
    // it.
    _datas = datas;

    const auto makeCell = [&](const ReceiveDataUserTeamSummaryWeeklyPointDetails& summary) {
        Cell& cell = Require(Factory::GetObject<Cell>(contentPanel), "The week's cell");
        cell.SetMax(best);
        cell.SetSummaryData(summary);
        return &cell;
    };
    // A lone week is selected whatever its number. It is not entered in _views, so OnShown does
    // not look it up again.
    if (summaries.size() < 2) {
        Cell::SetSelectedView(makeCell(summaries.back()));
    } else {
        QPointer<Cell> target;
        const auto lastWeek = EnvironmentVariable::Instance()->GetWeek(current - 1);
        for (const auto& summary : summaries) {
            const int no = summary.Week ? int(summary.Week->No) : 0;
            // The first summary for a number wins; those without a week share number 0.
            if (_views.contains(no))
                continue;
            Cell* cell = makeCell(summary);
            _views[no] = cell;
            if (no == current - 1)
                Cell::SetSelectedView(cell);
            if (lastWeek && no == int(lastWeek->No))
                target = cell;
        }
        // The jump waits until all cells have been added to the strip.
        if (target)
            ScrollToChild(target);
    }
    SetButtonsInteractable(true);
}

void InnerPanelUserTeamPointDetails::ScrollToChild(QQuickItem* child)
{
    // A jump asked for while either item is hidden is dropped, not kept for later.
    if (contentPanel->isVisible() && scRect->isVisible())
        scRect->JumpToItem(child, 0.5);
}

void InnerPanelUserTeamPointDetails::OnCellSelected(Cell* cell)
{
    // An empty selection keeps the last week's values on the card.
    if (cell)
        SetSelectedData(cell->SummaryData());
}

void InnerPanelUserTeamPointDetails::SetSelectedData(const ReceiveDataUserTeamSummaryWeeklyPointDetails& summary)
{
    _selectedData = summary;
    const int week = summary.Week ? int(summary.Week->No) : 0;
    // The half whose place Home shows: at the second half's start, the first half beside its last week.
    const auto season = SessionWeek::Instance()->RankedSeason();
    // No ranked season counts as the first half; any number other than 1 shows the second half's
    // points.
    const int seasonNo = season ? season->No : 1;
    txtCurrentWeekRankingTitle->SetText(Language::GetValue("TXT_PANEL_PROFILE_INNERPANEL_MYPOINTS_WEEK_RANKING", week));
    txtCurrentWeekBadgeTitle->SetText(
        Language::GetValue("TXT_PANEL_PROFILE_INNERPANEL_ONEONONEMATCH_BADGE_POINT", week));
    txtCurrentWeekPointTitle->SetText(Language::GetValue("TXT_PANEL_PROFILE_INNERPANEL_MYPOINTS_TOTAL_TITLE", week));
    txtWeeklyRanking->SetText(QString::number(summary.weeklyRanking));
    txtTotalBadgePoint->SetText(QString::number(summary.weeklyTotalBadgePoint));
    // This label carries the half-season's points, despite its name. If this is called before an
    // answer is held, its text stays unchanged.
    if (_datas)
        txtOverallRanking->SetText(
            QString::number(seasonNo == 1 ? _datas->FirstSeasonTotalPoint : _datas->SecondSeasonTotalPoint));
    txtSeasonTitle->SetText(Language::GetValue("TXT_PANEL_PROFILE_INNERPANEL_MYPOINTS_OVERALL_RANKING", seasonNo));
    // The total joins both kinds of points: 62 weekly and 5 badge points show as 67.
    txtTotalPoint->SetText(QString::number(summary.weeklyTotalPoint + summary.weeklyTotalBadgePoint));
    SetShown(true);
}

} // namespace kestrova
