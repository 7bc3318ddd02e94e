#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/gestures/DynamicSlider.h"

namespace kestrova {

class SquadMember;

/// The sheet that a filled card of the edited squad opens: armbands, protection, change, remove and his profile.
class DialogPlayerDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgPlayer)
    FIELD(Label, txtPlayerName)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtFixtureInfo)
    FIELD(Button, btnClose)
    FIELD(Button, btnBackdrop)
    FIELD(Button, btnGetPlayerProfilePanel)
    FIELD(Button, btnSetCaptain)
    FIELD(Button, btnSetSecondCaptain)
    FIELD(Button, btnPlayerChange)
    FIELD(Button, btnRemoveFromTactics)
    FIELD(Button, btnProtection)
    FIELD(QQuickItem, setCaptainSection)
    FIELD(QQuickItem, setProtectionSection)
    FIELD(DynamicSlider, dynamicSlider)
    STATE(bool, coach, IsCoach, false)

public:
    /// Opens the sheet for `card` inside the current screen, in place of one that is open. Null without a screen.
    static DialogPlayerDetails* Open(const SquadMember& card);
    /// The sheet that is open, or null.
    static DialogPlayerDetails* Instance();

    const SquadPlayer& SelectedMember() const { return _selectedMember; }
    /// Copies what the card holds, shows it and sets the buttons up for it.
    void SetSelectedMember(const SquadMember& card);

    // For the tutorial.
    Button* BtnSetCaptain() const { return btnSetCaptain; }
    Button* BtnSetSecondCaptain() const { return btnSetSecondCaptain; }
    Button* ProtectionButtonObject() const { return btnProtection; }
    void ProtectionAction();

    void DeActivate() override;

protected:
    void Initialize() override;
    void Registration() override;

private:
    void SetUpButtons();
    void OnBtnSetCaptainClicked();
    void SecondCaptainAction();
    void DirectToStore(JokerRewardTypes joker);
    void OnBtnPlayerChangeClicked();
    void OnBtnRemoveFromTacticsClicked();
    void OnBtnGetPlayerProfilePanelClicked();
    Task<> SlideOut();

    static inline QPointer<DialogPlayerDetails> _instance;
    SquadPlayer _selectedMember;
    SquadPlayer _occupant;
    bool _closing = false;
};

} // namespace kestrova
