/*
 * Closes other open dialogs of its own class when it registers, and on one click raises
 * BtnOkClicked before destroying itself.
 */
#include "screens/rewards/TutorialGreatRewardsDialog.h"

namespace kestrova {

void TutorialGreatRewardsDialog::Registration()
{
    Dialog::Registration();
    for (Dialog* dialog : ActiveDialogs())
        if (dialog != this && qobject_cast<TutorialGreatRewardsDialog*>(dialog))
            dialog->Destroy();

    okButton->Clicked.SubscribeOnce(this, [this] {
        BtnOkClicked.Raise(this);
        Destroy();
    });
}

} // namespace kestrova
