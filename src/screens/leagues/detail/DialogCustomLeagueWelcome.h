#pragma once

#include "protocol/records/AnnouncementRecords.h"
#include "screens/popups/notices/NoticeDialog.h"

namespace kestrova {

/// A league sponsor's welcome, which the server pushes while the standings are open. With one button only, that
/// button is drawn as plain text. Only its close button tells the server that it was seen.
class DialogCustomLeagueWelcome : public NoticeDialog
{
    Q_OBJECT
    QML_ELEMENT
    /// The first button as plain text.
    STATE(bool, plainFirstButton, PlainFirstButton, false)

public:
    /// Takes the pushed popup, then shows it.
    void Show(const DataPopUp& popup);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void PanelClosed() override;
    /// The search's form keeps the template's look.
    virtual bool KeepsTemplateLook() const { return false; }
};

/// The same welcome as the league search shows it, while no standings are open.
class DialogJoinSponsor : public DialogCustomLeagueWelcome
{
    Q_OBJECT
    QML_ELEMENT

protected:
    bool KeepsTemplateLook() const override { return true; }
};

} // namespace kestrova
