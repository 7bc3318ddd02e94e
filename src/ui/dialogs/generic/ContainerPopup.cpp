/*
 * Copies one block's content into its item and rewires the button to that block's action.
 */
#include "ui/dialogs/generic/ContainerPopup.h"

namespace kestrova {

void ContainerPopup::Setup(const ContainerData& block)
{
    SetTitle(block.title);
    SetDescription(block.description);
    SetIcon(block.icon);
    actionButton->SetText(block.buttonText);
    // Otherwise a second Setup would add its action to the earlier one.
    actionButton->Clicked.Unsubscribe(this);
    if (block.onButtonAction)
        actionButton->Clicked.Subscribe(this, block.onButtonAction);
}

} // namespace kestrova
