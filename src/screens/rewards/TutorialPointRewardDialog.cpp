/*
 * Gives the reward dialog two ways out, the confirm button and one that opens the missions panel,
 * each raising its own event before the dialog is deactivated.
 */
#include "screens/rewards/TutorialPointRewardDialog.h"

#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void TutorialPointRewardDialog::Registration()
{
    RewardDialog::Registration();
    panelButton->Clicked.Subscribe(this, &TutorialPointRewardDialog::OnPanelButton);
}

void TutorialPointRewardDialog::OnOk()
{
    BtnOkClicked.Raise(this);
    DeActivate();
}

void TutorialPointRewardDialog::OnPanelButton()
{
    PanelService::OpenPanel(PanelTypes::Missions);
    BtnPanelClicked.Raise(this);
    DeActivate();
}

} // namespace kestrova
