/*
 * Sends taps on either button to the subclass's OnBtnDetailsClicked and switches both together.
 */
#include "screens/profile/ProfileDetailsCard.h"

namespace kestrova {

void ProfileDetailsCard::Registration()
{
    ProfileSection::Registration();
    for (Button* button : {btnDetails, btnDetailsSelf})
        button->Clicked.Subscribe(this, [this] { OnBtnDetailsClicked(); });
}

void ProfileDetailsCard::SetLeadsOn(bool leadsOn)
{
    // The details button is deactivated, while the card-wide one only stops reacting.
    btnDetails->SetActive(leadsOn);
    btnDetailsSelf->SetInteractable(leadsOn);
}

void ProfileDetailsCard::SetButtonsInteractable(bool interactable)
{
    btnDetails->SetInteractable(interactable);
    btnDetailsSelf->SetInteractable(interactable);
}

} // namespace kestrova
