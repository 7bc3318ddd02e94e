/*
 * Leads to the store by way of the squad screen, which gets the last step as a callback; without
 * such a screen that step runs directly.
 */
#include "screens/popups/offers/DialogPanelJoinLegend.h"

#include "game/squad/ISquadScreen.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void DialogPanelJoinLegend::Registration()
{
    Dialog::Registration();
    btnClose->Clicked.Subscribe(this, &DialogPanelJoinLegend::DeActivate);
    btnGetLegend->Clicked.Subscribe(this, &DialogPanelJoinLegend::OnGetLegend);
}

void DialogPanelJoinLegend::OnGetLegend()
{
    const auto goToStore = [] {
        // Looked up anew, as the screen may have gone before the callback runs.
        if (ISquadScreen* screen = ISquadScreen::Find())
            screen->ResetDefaultVirtualSquad();
        PanelService::OpenPanel(PanelTypes::Joker);
    };
    if (ISquadScreen* screen = ISquadScreen::Find())
        screen->OpenPanelCheckSquadDifference(goToStore);
    else
        goToStore();
    // Does not wait for the callback, which therefore captures nothing of the dialog.
    DeActivate();
}

} // namespace kestrova
