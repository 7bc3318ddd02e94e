/*
 * Gives OK a target panel that depends on the campaign. A click hands the squad screen a callback,
 * which opens the panel unless it is already in front and then resets the virtual squad.
 */
#include "screens/popups/offers/DialogSecondSquadLegend.h"

#include "game/squad/ISquadScreen.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

namespace {

/// Whether the screen that `type` opens is in front. The store opens under several numbers.
bool IsInFront(PanelTypes type)
{
    constexpr std::array StoreNumbers{PanelTypes::Joker, PanelTypes::Legend, PanelTypes::TripleJoker,
                                      PanelTypes::FreeJoker, PanelTypes::ScrollStore};
    const PanelTypes current = StandalonePanelService::CurrentPanelType();
    // Joker stands for the whole store, so it matches with Legend in front; another type matches
    // only itself.
    return type == PanelTypes::Joker ? std::ranges::count(StoreNumbers, current) > 0 : current == type;
}

} // namespace

void DialogSecondSquadLegend::Configure(bool campaign, PanelTypes target)
{
    SetCampaignActive(campaign);
    // Without this, changing the mode would leave the earlier target subscribed too, and one click
    // would handle both.
    btnOk->Clicked.Clear();
    btnOk->Clicked.Subscribe(this, [this, target] { HandleCampaignClick(target); });
}

void DialogSecondSquadLegend::HandleCampaignClick(PanelTypes panelType)
{
    if (ISquadScreen* screen = ISquadScreen::Find()) {
        // Captures the panel type alone, since the dialog closes without waiting for the callback.
        screen->OpenPanelCheckSquadDifference([panelType] {
            if (!IsInFront(panelType))
                PanelService::OpenPanel(panelType);
            if (ISquadScreen* left = ISquadScreen::Find())
                left->ResetDefaultVirtualSquad();
        });
    }
    DeActivate();
}

} // namespace kestrova
