#pragma once

#include "core/Event.h"
#include "core/Service.h"

#include <QPointF>

namespace kestrova {

class ViewPlayer;

/// Owns the copy of a card that follows the finger. Points are in canvas units.
class ViewPlayerDragService : public Service<ViewPlayerDragService>
{
public:
    /// How far the copy floats above the finger, which would hide it. It lands where it is, not where the finger is.
    static constexpr double Lift = 150;

    // Each with the copy.
    static inline Event<ViewPlayer*> OnDragStarted;
    static inline Event<ViewPlayer*> OnDragUpdate;
    static inline Event<ViewPlayer*> OnDragEnded;

    /// Does nothing while a drag is under way. The drag is given up if `source` leaves the screen.
    void StartDrag(ViewPlayer& source, QPointF finger);
    void MoveDrag(QPointF finger);
    void EndDrag();

    /// The card that the copy was made from, for as long as it may still be dropped.
    ViewPlayer* Source() const;

private:
    QPointer<ViewPlayer> _draggingObj;
    QPointer<ViewPlayer> _source;
};

} // namespace kestrova
