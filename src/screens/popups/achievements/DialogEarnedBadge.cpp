/*
 * Gives each badge a page and joins two ways out, the close button and the end of the pages, into
 * one event, BtnCloseClicked, which carries the dialog.
 */
#include "screens/popups/achievements/DialogEarnedBadge.h"

#include "foundation/views/Factory.h"
#include "ui/widgets/badges/ViewDialogBadge.h"

namespace kestrova {

void DialogEarnedBadge::SetData(const std::vector<ReceiveDataDialogBadge>& badges)
{
    // An empty list adds no page.
    for (const ReceiveDataDialogBadge& badge : badges)
        Require(Factory::GetObject<ViewDialogBadge>(pages->ObjContent(), 0), "The badge's page").SetData(badge);
}

void DialogEarnedBadge::Registration()
{
    Dialog::Registration();
    const auto close = [this] { BtnCloseClicked.Raise(this); };
    btnClose->Clicked.Subscribe(this, close);
    pages->ScrollPositionEnded.Subscribe(this, close);
}

} // namespace kestrova
