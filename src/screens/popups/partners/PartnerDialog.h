#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AnnouncementRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// A popup that the server has written and styled for a partner.
class PartnerDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBackground)
    FIELD(Picture, imgButton)
    FIELD(Label, txtTitle)
    FIELD(Label, txtDescription)
    FIELD(Button, btnOk)
    FIELD(Button, btnClose)
    STATE(bool, buttonPictured, ButtonPictured, false)

protected:
    /// Writes the texts, and completes once the background and the button's picture have been tried.
    Task<> Fill(DataCustomPopupPartnerShip popup);

    /// What the OK button opens.
    PanelTypes _direction = PanelTypes::Default;
};

} // namespace kestrova
