/*
 * Opens and closes the detail row and carries out the picks made from it. The detail row is an
 * entry of its own directly after its footballer, so opening or closing one shifts the indexes
 * behind it. A pick goes to SquadService first; a refusal is shown and leaves the list open, while
 * an accepted one ends in FinishPick.
 */
#include "foundation/views/UIManager.h"
#include "game/squad/ISquadScreen.h"
#include "game/squad/PickRefusal.h"
#include "game/squad/SquadService.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "session/GameManager.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"

// The detail row of the footballer list, and what its buttons do.
namespace kestrova {

void PanelPlayerSelection::TryShowDetails(const ViewFilteredPlayer& row)
{
    int index = scroller->IndexOf(&row);
    if (index < 0)
        return;
    // Closing the open detail row binds the cells anew, `row` among them.
    DataSelectedPlayerDetail detail{row.Data(), row.IsSelectable(), _selectedMember.IsEmpty()};
    // The index is copied because CloseDetail resets the member. With row 2 open, its detail is
    // entry 3, so a tapped row 5 moves to 4 when that closes; a tapped row 1 keeps its index. A
    // tap on row 2 itself only closes.
    if (const std::optional<int> open = _clickedViewIndex) {
        CloseDetail();
        if (*open == index)
            return;
        if (*open < index)
            --index;
    }
    OpenDetail(index, std::move(detail));
}

void PanelPlayerSelection::OpenDetail(int rowIndex, DataSelectedPlayerDetail detail)
{
    // Both the index and the entry are in place before the scroller hears of the new row, as
    // filling cells reads them.
    _clickedViewIndex = rowIndex;
    _entries.emplace(_entries.begin() + rowIndex + 1, std::move(detail));
    scroller->Insert(rowIndex + 1);
    BringIntoView(rowIndex);
    if (GameManager::IsInTutorial() && Clicked.HasSubscribers()) {
        // The tutorial switches it on again once it points at the button.
        UIManager::CanvasRaycasterEnabledChanged(false);
        Clicked.Raise({GetCurrentDetailViewButton()});
    }
}

void PanelPlayerSelection::CloseDetail()
{
    // Needs an open detail row, since an empty optional must not be dereferenced. For an open row
    // 4 this removes entry 5.
    const int detailIndex = *std::exchange(_clickedViewIndex, std::nullopt) + 1;
    _entries.erase(_entries.begin() + detailIndex);
    scroller->Remove(detailIndex);
}

/// Scrolls just far enough to show the row and its detail row whole.
void PanelPlayerSelection::BringIntoView(int rowIndex)
{
    // A row without a cell yields null and counts as out of view. With the top at 300 and a
    // viewport of 600, a detail at 850 that is 120 high ends at 970, past 900, so the list jumps
    // to it; a row starting above 300 is dealt with first.
    const QQuickItem* row = scroller->CellAt(rowIndex);
    const QQuickItem* detail = scroller->CellAt(rowIndex + 1);
    const double top = scroller->ScrollPosition();
    if (!row || row->y() < top)
        scroller->JumpToIndex(rowIndex);
    else if (!detail || detail->y() + detail->height() > top + scroller->ViewportSize())
        scroller->JumpToIndex(rowIndex + 1, 1);
}

QQuickItem* PanelPlayerSelection::GetCurrentDetailViewButton() const
{
    const auto* detail =
        _clickedViewIndex ? scroller->CellAt<ViewFilteredPlayerDetail>(*_clickedViewIndex + 1) : nullptr;
    return detail ? detail->GetButtonAdd() : nullptr;
}

void PanelPlayerSelection::AddPlayer(const SquadPlayer& member)
{
    if (const SquadError refusal = SquadService::Instance()->AddPlayerToVirtualSquad(member))
        return ShowPickRefusal(*refusal);
    if (const ISquadScreen* screen = ISquadScreen::Find(); screen && !TutorialFlags::Instance()->IsMainTutorial()) {
        // Raised before FinishPick, while the list is still open.
        AutoFill.Raise({screen->AutoFillButton()});
        TutorialPlayerSelected.Raise(member);
    }
    FinishPick();
}

void PanelPlayerSelection::ChangePlayer(const SquadPlayer& member)
{
    if (const SquadError refusal = SquadService::Instance()->ChangedPlayerToVirtualSquad(_selectedMember, member))
        return ShowPickRefusal(*refusal, _selectedMember.Price);
    FinishPick();
}

void PanelPlayerSelection::FinishPick()
{
    // Listeners hear of the pick before the list is hidden.
    MemberPicked.Raise();
    DeActivate();
}

void PanelPlayerSelection::GetPlayerDetails(const SquadPlayer& member)
{
    // The panel gets its own copy of the member, so it does not depend on the caller's reference.
    PanelService::OpenPanel(
        PanelTypes::PlayerDetail,
        PanelPlayerDetailProvider::Data{.squadMember = std::make_shared<SquadPlayer>(member),
                                        .parent = this,
                                        .isFromAlreadySelectedPlayer = ViewFilteredPlayer::IsInEditedSquad(member)});
}

} // namespace kestrova
