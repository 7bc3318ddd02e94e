#pragma once

#include "screens/pitch/cards/SquadMember.h"

namespace kestrova {

/// The source of cards. Each is built anew from its template, and none is used twice.
class ViewPlayerPoolService
{
public:
    /// An empty card under `parent`; an outer one takes no taps. Fails unless `kind` is a kind of Card.
    template <class Card = SquadMember>
    static Card& Get(ViewPlayerType kind, bool isOuter, QQuickItem* parent)
    {
        return Require(qobject_cast<Card*>(Create(kind, isOuter, parent)), "A card of the kind asked for");
    }

    /// The card leaves the screen at once. Null is harmless.
    static void Return(SquadMember* card);

private:
    static SquadMember* Create(ViewPlayerType kind, bool isOuter, QQuickItem* parent);
};

} // namespace kestrova
