import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Squad

NavbarBottomCreateTeam {
    id: root

    btnGetMatchCenter: matches
    ddGetFormations: formation
    btnClearFormation: clear
    btnAutoFormationComplete: complete
    btnSaveFormation: save
    height: Theme.buttonHeight + 2 * Theme.gap

    component Tool: IconButton {
        implicitHeight: Theme.buttonHeight
        radius: Theme.radius
        iconSize: Theme.touch / 2
        color: Theme.raised
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }
    RowLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.step

        ViewDropdown {
            id: formation
            btn: choose
            implicitWidth: 240
            implicitHeight: Theme.buttonHeight

            CardButton {
                id: choose
                anchors.fill: parent
                color: Theme.raised
                text: formation.text

                Strong { x: Theme.padding - 4; width: 140; height: choose.height; text: formation.text; shrink: true; font.weight: Font.Bold }
                Icon { x: choose.width - 72; height: choose.height; name: "expand_more"; color: Theme.muted }
            }
        }
        Tool { id: matches; icon: "calendar_month"; textKey: "TXT_CREATE_TEAM_MATCH_CENTER" }
        Tool { id: clear; icon: "delete_outline"; textKey: "TXT_CREATE_TEAM_CLEAR" }
        Tool {
            id: complete
            icon: root.advancedAutofill ? "auto_awesome" : "auto_fix_high"
            ink: root.advancedAutofill ? Theme.gold : Theme.text
            textKey: "TXT_CREATE_TEAM_AUTO_COMPLETE"
        }
        PrimaryButton { id: save; textKey: "TXT_SAVE" }
    }
}
