/*
 * Fills the coach's card with a coach or with the look of an empty slot, and announces a tap on
 * it. Init() picks the layout and then hands the coach to SetCurrentData(), which can be called
 * alone later to swap him.
 */
#include "screens/pitch/cards/ViewCoach.h"

#include "foundation/language/Language.h"

namespace kestrova {

void ViewCoach::SetSelectedCoach(ViewCoach* card)
{
    // Stored before the event is raised, so a subscriber that asks SelectedCoach() already gets
    // this card.
    _selectedCoach = card;
    CoachSelected.Raise(card);
}

void ViewCoach::Registration()
{
    SquadMember::Registration();
    touchArea->Clicked.Subscribe(this, [this] { SetSelectedCoach(this); });
}

void ViewCoach::Init(Data data)
{
    SetShowsPoints(data.layoutState == LayoutState::Point);
    SetCurrentData(std::move(data.coach));
}

void ViewCoach::SetCurrentData(std::optional<ReceiveDataGetCoach> coach)
{
    _currentData = std::move(coach);
    if (_currentData) {
        DrawFilled(Member());
        txtTotalPoint->SetText(
            Language::GetCount("TXT_PANEL_INNER_FOOTBALLER_DETAIL_BOTTOM_POINT", _currentData->WeeklyPoint));
    } else {
        DrawEmpty("TXT_VIEW_PLAYER_Manager", true);
    }
}

SquadPlayer ViewCoach::Member() const
{
    return _currentData ? SquadPlayer::From(*_currentData) : SquadPlayer::EmptyCoachSlot();
}

} // namespace kestrova
