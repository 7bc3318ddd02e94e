#pragma once

#include "core/Service.h"
#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Welcomes a new user to the main tutorial. Instance() finds the newest.
class TutorialGreatRewardsDialog : public Dialog, public Findable<TutorialGreatRewardsDialog>
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, okButton)

public:
    QQuickItem* GetOkButton() const { return okButton; }

    Event<TutorialGreatRewardsDialog*> BtnOkClicked;

protected:
    void Registration() override;
};

} // namespace kestrova
