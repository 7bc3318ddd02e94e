/*
 * Keeps one shared selection among the week cells and draws each cell's points. A click moves the
 * selection through SetSelectedView, and a selected cell gives it up when it is destroyed.
 */
#include "screens/profile/team/ViewUserTeamSummaryWeeklyPointSelection.h"

#include "foundation/language/Language.h"

namespace kestrova {

void ViewUserTeamSummaryWeeklyPointSelection::SetSelectedView(ViewUserTeamSummaryWeeklyPointSelection* cell)
{
    if (_selectedView)
        _selectedView->SetSelected(false);
    // The pointer moves before the event, so listeners already read the new cell from
    // SelectedView(), though its own selected state is set only afterwards.
    _selectedView = cell;
    SelectedChanged.Raise(cell);
    if (cell)
        cell->SetSelected(true);
}

void ViewUserTeamSummaryWeeklyPointSelection::Registration()
{
    BaseView::Registration();
    btnSelf->Clicked.Subscribe(this, [this] {
        if (_selectedView != this)
            SetSelectedView(this);
    });
}

void ViewUserTeamSummaryWeeklyPointSelection::OnDestroy()
{
    if (_selectedView == this)
        SetSelectedView(nullptr);
    BaseView::OnDestroy();
}

void ViewUserTeamSummaryWeeklyPointSelection::SetSummaryData(
    const ReceiveDataUserTeamSummaryWeeklyPointDetails& summary)
{
    _summaryData = summary;
    txtTotalPoint->SetText(QString::number(summary.weeklyTotalPoint));
    // Uses the maximum known now, so SetMax must come first: 30 points against 120 fill 0.25.
    SetFillAmount(std::clamp(double(summary.weeklyTotalPoint) / _max, 0.0, 1.0));
    if (summary.Week)
        txtWeek->SetText(Language::GetValue("TXT_WEEKLY_POINT_SELECTION_DROPDOWN_LABEL", int(summary.Week->No)));
}

} // namespace kestrova
