#pragma once

#include "engine/controls/Controls.h"
#include "game/squad/model/SquadPlayer.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// The detail panel's actions on the edited squad. Where there is nothing to act on, it removes itself.
class NavbarBottomPlayerDetails : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnAddPlayer)
    FIELD(Button, btnChangePlayer)
    FIELD(Button, btnRemoveFromSquad)

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void OnBtnPlayerActionClicked(bool isAdding);
    void OnBtnRemoveFromSquadClicked();
    void OnIsFromAlreadySelectedPlayerChanged(bool selected);
    void OpenSelectionList();
    void ReturnToSquadScreen();

    // Copies, as the pitch may build its cards anew under the panel.
    /// The card on which Add and Change act.
    SquadPlayer _selectedMember;
    /// The card that already holds the shown member.
    std::optional<SquadPlayer> _holder;
};

} // namespace kestrova
