#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AnnouncementRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// An announcement that is all one picture. Closing it reports it as shown.
class DialogDynamicAnnouncement : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, closeButton)
    FIELD(Button, okayButton)
    FIELD(Button, closeFromBackgroundButton)
    FIELD(Picture, backgroundImage)
    /// The picture's own size where the announcement asks for that; empty otherwise.
    STATE(QSize, nativeSize, NativeSize, QSize(0, 0))

public:
    Task<> SetAnnouncementData(AnnouncementData announcement);
    void DeActivate() override;

protected:
    void Registration() override;
    bool ClosesWithNewHome() const override { return false; }

private:
    Task<> OnOkay();

    std::optional<AnnouncementData> _data;
};

} // namespace kestrova
