#pragma once

#include "screens/popups/notices/DialogPublicNotice.h"

namespace kestrova {

/// The announcement as a poster: the oracle's tip, or the welcome gift, which has dark texts on a light sheet.
class DialogOctopusAnnouncement : public DialogPublicNotice
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, backgroundImage)
    FIELD(Label, txtTitle)
    FIELD(Label, txtDescription)
    STATE(bool, welcome, Welcome, false)

public:
    /// The dialog is hidden until both its pictures have been tried.
    Task<> SetAnnouncementData(AnnouncementData announcement);

protected:
    void Registration() override;
    bool ClosesWithNewHome() const override { return false; }
    Task<> OnBtnClicked(PanelTypes type) override;
};

} // namespace kestrova
