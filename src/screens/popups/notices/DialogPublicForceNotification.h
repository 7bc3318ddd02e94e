#pragma once

#include "screens/popups/notices/NoticeDialog.h"

namespace kestrova {

/// A notification that does not wait its turn: a framed notice, or the whole screen.
class DialogPublicForceNotification : public NoticeDialog
{
    Q_OBJECT
    QML_ELEMENT
    // The parts of the full screen.
    FIELD(Label, txtForceTitle)
    FIELD(Label, txtForceDescription)
    FIELD(Button, btnForce)
    FIELD(Picture, imgForceBackground)
    FIELD(Picture, imgForceTitle)
    STATE(bool, framed, Framed, true)

public:
    void SetNotification(const GenericNotificationData& notification);
    void SetInfo() override;

protected:
    void Registration() override;
    Task<> OnBtnClicked(PanelTypes type) override;
};

} // namespace kestrova
