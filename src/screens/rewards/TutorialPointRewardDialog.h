#pragma once

#include "screens/rewards/RewardDialog.h"

namespace kestrova {

/// Celebrates the points for a saved squad: in the main tutorial, and after the first save of each week.
class TutorialPointRewardDialog : public RewardDialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, panelButton)
    STATE(bool, isSquadDialog, IsSquadDialog, false)

public:
    /// The weekly look: no header, its own text, and a button to the missions.
    void SetSquadDialogConfigs() { SetIsSquadDialog(true); }
    QQuickItem* GetButton() const { return okButton; }

    Event<TutorialPointRewardDialog*> BtnOkClicked;
    Event<TutorialPointRewardDialog*> BtnPanelClicked;

protected:
    void Registration() override;
    void OnOk() override;

private:
    void OnPanelButton();
};

} // namespace kestrova
