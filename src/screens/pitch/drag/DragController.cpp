/*
 * Turns the touches on one card into a selection, a joker offer or a drag, and makes the same card
 * a drop target. Gestures go to ViewPlayerDragService, whose static events come back to the
 * controller of each card, and each judges for itself whether the copy may land on it. The drop
 * look is set at the start, the target flag follows each move, and the end turns that flag into a
 * change of the squad.
 */
#include "screens/pitch/drag/DragController.h"

#include "game/squad/SquadService.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/PitchRules.h"
#include "screens/pitch/cards/ViewGoldenSubstituePlayer.h"
#include "screens/pitch/drag/ViewPlayerDragService.h"
#include "session/GameManager.h"

namespace kestrova {

DragController::DragController(ViewPlayer& card, DragArea& touchArea) : QObject(&card), _card(card)
{
    touchArea.Tapped.Subscribe(this, &DragController::OnTapped);
    touchArea.DragBegan.Subscribe(this, &DragController::OnBeginDrag);
    touchArea.Dragged.Subscribe(
        this, [](const DragGesture& gesture) { ViewPlayerDragService::Instance()->MoveDrag(gesture.point); });
    touchArea.DragEnded.Subscribe(this, [] { ViewPlayerDragService::Instance()->EndDrag(); });

    ViewPlayerDragService::OnDragStarted.Subscribe(this, &DragController::OnDragStarted);
    ViewPlayerDragService::OnDragUpdate.Subscribe(this, &DragController::OnDragUpdate);
    ViewPlayerDragService::OnDragEnded.Subscribe(this, &DragController::OnDragEnded);
}

void DragController::OnTapped()
{
    if (GameManager::IsInTutorial())
        PitchRequests::TutorialCardTapped.Raise();

    const auto& player = _card.CurrentData();
    // An empty locked slot, or one with a footballer of the current week, leads to the joker
    // offer. One with a footballer of another week is selected like a normal card.
    if (IsLockedGoldenSlot() && SquadService::Instance()->IsReady() &&
        (!player || PitchRules::IsCurrentWeek(player->weekId)))
        PitchRequests::OfferJoker(JokerRewardTypes::GoldenSubstitutePlus);
    else
        ViewPlayer::SetSelectedPlayer(&_card);
}

bool DragController::IsLockedGoldenSlot() const
{
    return _card.Type() == ViewPlayerType::GoldenSubstitute && !ViewGoldenSubstituePlayer::IsSlotOpen();
}

void DragController::OnBeginDrag(const DragGesture& gesture)
{
    const PanelFormation* pitch = _card.Pitch();
    // Only the start is guarded. If it is refused, later move and end gestures find no copy in the
    // service and do nothing.
    if (pitch && pitch->IsOnCurrentWeek() && pitch->Type() == PanelFormation::Default && _card.CurrentData() &&
        !GameManager::IsInTutorial())
        ViewPlayerDragService::Instance()->StartDrag(_card, gesture.point);
}

/// Whether the card can receive the footballer who is being dragged, his position aside.
bool DragController::IsDraggable() const
{
    const ViewPlayer* source = ViewPlayerDragService::Instance()->Source();
    // The copy is a ViewPlayer with a controller of its own; being outer keeps it from becoming a
    // target for itself.
    return source && source != &_card && source->Pitch() == _card.Pitch() && !_card.IsOuter && !IsLockedGoldenSlot();
}

bool DragController::IsValidPosition(const ViewPlayer& copy) const
{
    const auto& holder = _card.CurrentData();
    // On a filled card the holder's own position decides, even if his slot is meant for another;
    // on an empty card the slot's does.
    const QString position = holder ? Text(holder->positionType) : EnumName(_card.FormationPositionType());
    // The copy holds a footballer, because OnBeginDrag() does not start from an empty card.
    return copy.CurrentData()->positionType == position;
}

void DragController::OnDragStarted(const ViewPlayer* copy)
{
    if (IsDraggable())
        _card.SetCurrentLook(IsValidPosition(*copy) ? SquadMember::ValidDrop : SquadMember::InvalidDrop);
}

void DragController::OnDragUpdate(const ViewPlayer* copy)
{
    _card.SetTargeted(IsDraggable() && IsValidPosition(*copy) && _card.contains(CentreIn(copy, &_card)));
}

void DragController::OnDragEnded(const ViewPlayer* copy)
{
    // Read before CheckAnimation(), which resets the target flag; in the other order no drop would
    // land.
    const bool lands = _card.Targeted() && IsDraggable();
    _card.CheckAnimation();
    // The copy was given its source's slot, so a drag from slot 3 to slot 12 passes 3 and 12.
    if (lands)
        SquadService::Instance()->DragPlayerChanged(copy->Index(), _card.Index());
}

} // namespace kestrova
