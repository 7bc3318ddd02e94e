#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

class PanelCreateTeam;

/// The squad screen's formation choice, and its buttons to clear, complete and save the squad or see the matches.
class NavbarBottomCreateTeam : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnGetMatchCenter)
    FIELD(ViewDropdown, ddGetFormations)
    FIELD(Button, btnClearFormation)
    FIELD(Button, btnAutoFormationComplete)
    FIELD(Button, btnSaveFormation)
    /// A legend's squad is completed by the assistant.
    STATE(bool, advancedAutofill, AdvancedAutofill, false)

public:
    /// During the main tutorial the auto-complete button raises this before it completes the squad.
    static inline Event<> TutorialButtonClicked;

    /// Puts the bar to work for the screen that holds it.
    void Attach(PanelCreateTeam& screen);
    void ButtonAutoFillSquadClicked();

    Button* BtnSaveFormation() const { return btnSaveFormation; }
    Button* BtnAutoFormationComplete() const { return btnAutoFormationComplete; }

private:
    void SetUpFormations();
    void SetUpSaving();
    void ShowFormation();
    void CheckLegendState();
    void OnDDFormationSelected(const QString& key);
    Task<> OnBtnClearFormation();
    Task<> OnBtnSaveFormation();
    void OnSaveSquadOperationEnd() { btnSaveFormation->SetInteractable(true); }

    PanelCreateTeam* _screen = nullptr;
};

} // namespace kestrova
