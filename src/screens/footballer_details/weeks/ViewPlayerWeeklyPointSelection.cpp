/*
 * Draws one week's cell and keeps the single selection that all cells share. A tap only sends a
 * request; the selection moves when SetSelectedView is called, which also tells the listeners.
 */
#include "screens/footballer_details/weeks/ViewPlayerWeeklyPointSelection.h"

#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "net/ServerManager.h"
#include "screens/footballer_details/weeks/WeekRules.h"

namespace kestrova {

void ViewPlayerWeeklyPointSelection::SetSelectedView(ViewPlayerWeeklyPointSelection& cell)
{
    // The old cell is switched off first, so selecting the same cell again leaves it on and still
    // raises the event. The pointer is null once its cell has been destroyed.
    if (_selectedView)
        _selectedView->SetSelected(false);
    _selectedView = &cell;
    cell.SetSelected(true);
    SelectedViewChanged.Raise(&cell);
}

void ViewPlayerWeeklyPointSelection::RequestWeek(bool isPlayer, std::optional<Guid> weekId,
                                                 std::optional<Guid> memberId)
{
    if (isPlayer)
        ServerManager::Instance()->Send<Opcodes::GetPlayerWeeklyPointDetails>({weekId, memberId});
    else
        ServerManager::Instance()->Send<Opcodes::GetCoachWeeklyPointDetails>({weekId, memberId});
}

void ViewPlayerWeeklyPointSelection::RequestOwnWeek() const
{
    // The summary's Id is the member's: BuildCells writes it there before the cell gets the
    // summary.
    RequestWeek(_summaryData.IsPlayer, _summaryData.WeekId, _summaryData.Id);
}

void ViewPlayerWeeklyPointSelection::Registration()
{
    BaseView::Registration();
    btnSelf->Clicked.Subscribe(this, [this] {
        if (!Selected())
            RequestOwnWeek();
    });
}

void ViewPlayerWeeklyPointSelection::OnHidden()
{
    BaseView::OnHidden();
    SetSelected(false);
    // Another cell may hold the selection by now, and that one must stay.
    if (_selectedView == this)
        _selectedView.clear();
}

void ViewPlayerWeeklyPointSelection::SetSummaryData(ISquadMemberSummaryWeeksPointDetails summary, int max)
{
    _summaryData = std::move(summary);
    const int weekNo = _summaryData.WeekNo;
    const int points = _summaryData.TotalPoint;
    txtWeek->SetText(Language::GetValue("TXT_WEEKLY_POINT_SELECTION_DROPDOWN_LABEL", weekNo));
    // Set before the total and the opponent's picture, which both depend on Played().
    SetPlayed(WeekRules::IsPlayed(weekNo));
    // A week still to come has no points yet, rather than none.
    txtTotalPoint->SetText(Played() ? QString::number(points) : QStringLiteral("–"));
    // 6 points with a best week of 12 fill 0.5. Zero or negative points give 0, which also avoids
    // dividing by a best total of 0.
    SetFillAmount(points > 0 ? double(points) / max : 0);
    SetHasOpponent(!_summaryData.OpponentId.IsEmpty());
    if (HasOpponent() && !Played())
        ShowRemotePicture(imgOpponentTeamIcon, _summaryData.TeamImageUrl, Days(90));
}

} // namespace kestrova
