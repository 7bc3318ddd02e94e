/*
 * Fills the row that opens under a tapped member and hands its buttons' clicks to the list above.
 * SetData stores the member, from which ShowStatus picks the mark and the click handlers later
 * take whom to add, change or describe.
 */
#include "screens/footballer_list/rows/ViewFilteredPlayerDetail.h"

#include "screens/footballer_list/PanelPlayerSelection.h"

namespace kestrova {

namespace {

struct StatusMark
{
    SuspendedPlayerReasons status;
    const char* art;
    const char* key;
};

// Art and text stay together in one entry, so they cannot get out of step. A status that is not
// listed here shows neither.
constexpr std::array StatusMarks{
    StatusMark{SuspendedPlayerReasons::RedCard, "status_red_card", "TXT_PLAYER_SELECTION_STATUS_SUSPENDED"},
    StatusMark{SuspendedPlayerReasons::Injured, "status_injured", "TXT_PLAYER_SELECTION_STATUS_INJURED"},
    StatusMark{SuspendedPlayerReasons::Bay, "status_unavailable", "TXT_PLAYER_SELECTION_STATUS_BYE"},
    StatusMark{SuspendedPlayerReasons::Suspicious, "status_suspicious", "TXT_PLAYER_SELECTION_STATUS_DOUBTFUL"}};

} // namespace

void ViewFilteredPlayerDetail::SetData(const DataSelectedPlayerDetail& detail)
{
    _member = detail.member;
    SetInSquad(!detail.isSelectable);
    // At most one of the two buttons is active: an empty slot offers adding, a filled one
    // changing, and a member already in the squad gets neither.
    btnAddPlayer->SetActive(detail.isSelectable && detail.isSlotEmpty);
    btnChangePlayer->SetActive(detail.isSelectable && !detail.isSlotEmpty);
    ShowStatus();
    // A row filled again while it is still growing would otherwise have two tweens at work on its
    // scale.
    Tween::KillTarget(this);
    Tween::Scale(this, 1, 400ms).From(0.5).SetEase(Ease::OutQuint);
}

void ViewFilteredPlayerDetail::ShowStatus()
{
    // Searches the stored member, so SetData must have set it before.
    const auto mark =
        std::ranges::find_if(StatusMarks, [this](const auto& it) { return it.status == _member.PlayerStatus; });
    SetStatusArt(mark == StatusMarks.end() ? "" : mark->art);
    SetStatusKey(mark == StatusMarks.end() ? "" : mark->key);
}

void ViewFilteredPlayerDetail::Registration()
{
    BaseView::Registration();
    PanelPlayerSelection* list = FindAbove<PanelPlayerSelection>(this);
    if (!list)
        return;
    // The member is read at the click, not at subscribing, so one subscription serves every later
    // SetData.
    btnAddPlayer->Clicked.Subscribe(this, [this, list] { list->AddPlayer(_member); });
    btnChangePlayer->Clicked.Subscribe(this, [this, list] { list->ChangePlayer(_member); });
    btnGetPlayerDetailPanel->Clicked.Subscribe(this, [this, list] { list->GetPlayerDetails(_member); });
}

} // namespace kestrova
