#pragma once

#include "engine/controls/Button.h"
#include "screens/profile/ProfileSection.h"

namespace kestrova {

/// A card of the team-detail tab that leads on: by its details button, or by a tap anywhere on it.
class ProfileDetailsCard : public ProfileSection
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnDetails)
    FIELD(Button, btnDetailsSelf)

protected:
    void Registration() override;
    virtual void OnBtnDetailsClicked() = 0;
    /// Whether the card leads anywhere; another user's crest and stadium cards only show.
    void SetLeadsOn(bool leadsOn);
    void SetButtonsInteractable(bool interactable);
};

} // namespace kestrova
