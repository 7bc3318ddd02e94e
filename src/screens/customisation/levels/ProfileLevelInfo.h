#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AnnouncementRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// The partner's pop-up of the level journey, as the server defines it.
class ProfileLevelInfo : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, m_titleText)
    FIELD(Label, m_descriptionText)
    FIELD(Button, m_okayButton)
    OPTIONAL_FIELD(Picture, m_imageBackground)

public:
    void SetData(const DataCustomPopupPartnerShip& data);

    /// Raised when the dialog goes.
    Event<> OnClosed;

protected:
    void Registration() override;
    void OnHidden() override;
};

} // namespace kestrova
