#pragma once

#include <QObject>

namespace kestrova {

class DragArea;
class ViewPlayer;
struct DragGesture;

/// Gives a footballer's card its tap and its drag, and makes it a target for the drags of the others. The card owns it.
class DragController : public QObject
{
public:
    DragController(ViewPlayer& card, DragArea& touchArea);

private:
    void OnTapped();
    bool IsLockedGoldenSlot() const;
    void OnBeginDrag(const DragGesture& gesture);

    bool IsDraggable() const;
    bool IsValidPosition(const ViewPlayer& copy) const;
    void OnDragStarted(const ViewPlayer* copy);
    void OnDragUpdate(const ViewPlayer* copy);
    void OnDragEnded(const ViewPlayer* copy);

    ViewPlayer& _card;
};

} // namespace kestrova
