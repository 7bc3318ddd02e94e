#pragma once

#include "screens/pitch/PanelFormation.h"

namespace kestrova {

/// Home's small pitch. It shows the squad that counted last week, or else this week's first; a tap opens the squad
/// screen.
class OuterLayerInnerPanelCreateTeam : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PanelFormation, panelFormation)
    FIELD(Button, btnPitch)

public:
    /// Asks the server, so unsaved edits never show. After a failure the pitch keeps what it had.
    Task<> FetchSquad();

protected:
    void Initialize() override;
    void Registration() override;

private:
    bool _isWaitingForSquads = false;
};

} // namespace kestrova
