#pragma once

#include "protocol/PanelTypes.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Offers the second squad as a legend's perk: through the fuel card while its campaign runs, or else in the store.
class DialogSecondSquadLegend : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, campaignActive, CampaignActive, false)

public:
    // After either of these, OK raises no BtnOkClicked.
    void ActivateCampaignMode() { Configure(true, PanelTypes::ViRivo); }
    void DeactivateCampaign() { Configure(false, PanelTypes::Joker); }

private:
    void Configure(bool campaign, PanelTypes target);
    void HandleCampaignClick(PanelTypes panelType);
};

} // namespace kestrova
