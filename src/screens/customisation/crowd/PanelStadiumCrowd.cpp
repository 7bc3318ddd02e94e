/*
 * Connects the goal and miss buttons to the front row's moods and the back button to closing the
 * panel.
 */
#include "screens/customisation/crowd/PanelStadiumCrowd.h"

namespace kestrova {

void PanelStadiumCrowd::Registration()
{
    StandalonePanel::Registration();
    btnGoal->Clicked.Subscribe(frontRow, &SentimentHandler::Cheering);
    btnMiss->Clicked.Subscribe(frontRow, &SentimentHandler::Dissapointed);
    btnBack->Clicked.Subscribe(this, [this] { DeActivate(); });
}

} // namespace kestrova
