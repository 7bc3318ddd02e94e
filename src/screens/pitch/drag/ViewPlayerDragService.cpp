/*
 * Runs one drag at a time: it builds a lifted copy of the card, moves it with the finger and tells
 * the cards when the drag starts, moves and ends. StartDrag() makes the first move itself, so the
 * copy is placed without waiting for a gesture.
 */
#include "screens/pitch/drag/ViewPlayerDragService.h"

#include "engine/scene/Stage.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/cards/ViewPlayerPoolService.h"

namespace kestrova {

void ViewPlayerDragService::StartDrag(ViewPlayer& source, QPointF finger)
{
    if (!IsDoomed(_draggingObj))
        return;
    PanelFormation& pitch = Require(source.Pitch(), "The pitch of the dragged card");
    QQuickItem* screen = pitch.DependentPanel() ? pitch.DependentPanel() : &pitch;
    auto& copy = ViewPlayerPoolService::Get<ViewPlayer>(source.Type(), true, screen);
    copy.setZ(std::numeric_limits<int>::max());
    copy.SetLifted(true);
    if (!PanelFormation::IsProtectionAnimationPlayed())
        copy.ConcealProtection();
    copy.Init({.slot = {source.Index(), source.FormationPositionType()}, .player = source.CurrentData()});

    // Both pointers are set before OnDragStarted, since the cards ask for Source() while handling
    // it.
    _draggingObj = &copy;
    _source = &source;
    source.DeActivated.SubscribeOnce(&copy, [this] { EndDrag(); });
    OnDragStarted.Raise(&copy);
    MoveDrag(finger);
}

void ViewPlayerDragService::MoveDrag(QPointF finger)
{
    if (!_draggingObj)
        return;
    // In canvas units a finger at (200, 500) puts the copy's centre at (200, 350).
    SetCentreIn(_draggingObj, Stage::Instance()->Canvas(), finger - QPointF(0, Lift));
    OnDragUpdate.Raise(_draggingObj);
}

void ViewPlayerDragService::EndDrag()
{
    // Emptied first, so that a second call made while OnDragEnded is handled returns at once and
    // the drop counts once.
    ViewPlayer* copy = std::exchange(_draggingObj, nullptr);
    if (!copy)
        return;
    OnDragEnded.Raise(copy);
    ViewPlayerPoolService::Return(copy);
    // Cleared last, because the cards check Source() once more in OnDragEnded before they accept
    // the drop.
    _source.clear();
}

ViewPlayer* ViewPlayerDragService::Source() const
{
    return !IsDoomed(_source) && _source->isVisible() ? _source : nullptr;
}

} // namespace kestrova
