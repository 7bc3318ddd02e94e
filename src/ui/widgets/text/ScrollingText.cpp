/*
 * Switches between a name and a keyed caption, each call emptying the label that the other one
 * filled.
 */
#include "ui/widgets/text/ScrollingText.h"

namespace kestrova {

void ScrollingText::UpdateData(const QString& name)
{
    txtFormation->SetActive(false);
    txtFormation->SetText({});
    txtName->SetText(name);
}

void ScrollingText::OnEmptyViewPlayer(const QString& positionType)
{
    txtFormation->SetActive(true);
    txtFormation->SetTextKey("TXT_VIEW_PLAYER_" + positionType);
    ClearTexts();
}

} // namespace kestrova
