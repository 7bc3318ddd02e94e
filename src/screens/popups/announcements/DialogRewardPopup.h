#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AnnouncementRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// Tells of a reward, in the server's words and pictures.
class DialogRewardPopup : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, backgroundImage)
    FIELD(Picture, headerTextImage)
    FIELD(Label, headerText)
    FIELD(Label, descriptionText)
    FIELD(Button, actionButton)
    FIELD(Button, closeButton)

public:
    /// Completes when the pictures have been tried. The texts and buttons do not wait for them.
    Task<> Init(const InitialRewardPopupData& data);

protected:
    void Registration() override;
};

} // namespace kestrova
