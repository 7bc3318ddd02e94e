/*
 * Wires the introduction's three buttons: closing and showing the question are left to the derived
 * panel, and the introduction deactivates itself once SeeQuestion has returned.
 */
#include "screens/daily/IntroPanel.h"

#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void IntroPanel::Registration()
{
    InnerPanel::Registration();
    _btnClose->Clicked.Subscribe(this, [this] { CloseScreen(); });
    btnCompetitionConditions->Clicked.Subscribe(this,
                                                [] { PanelService::OpenPanel(PanelTypes::CompetitionCondition); });
    btnNowSeeQuestion->Clicked.Subscribe(this, [this] {
        SeeQuestion();
        DeActivate();
    });
}

} // namespace kestrova
