#pragma once

#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Tells the user that saving squads is switched off for now.
class CreateTeamNotification : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Initialize() override;
};

} // namespace kestrova
