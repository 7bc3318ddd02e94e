/*
 * Moves on one page for each continue click; on the last page, or with none, raises
 * ScrollPositionEnded instead.
 */
#include "screens/popups/achievements/DialogBadgeScrollSwipe.h"

#include "ui/widgets/badges/ViewDialogBadge.h"

namespace kestrova {

void DialogBadgeScrollSwipe::Registration()
{
    ScrollSwipe::Registration();
    ViewDialogBadge::BtnContinueClicked.Subscribe(this, [this] {
        // Index() counts from 0: of three pages, 0 and 1 turn, 2 ends.
        if (Index() + 1 < pageView->Count())
            AimAt(Index() + 1);
        else
            ScrollPositionEnded.Raise();
    });
}

} // namespace kestrova
