#pragma once

#include "screens/pitch/cards/ViewPlayer.h"

namespace kestrova {

/// The card of the golden substitute, whose slot a joker opens.
class ViewGoldenSubstituePlayer : public ViewPlayer
{
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, locked, Locked, false)
    /// Under GoldenSubstitutePlus he costs nothing.
    STATE(bool, goldenPlus, GoldenPlus, false)

public:
    /// Whether the user holds either of the two jokers.
    static bool IsSlotOpen();

protected:
    void SetView() override;
};

} // namespace kestrova
