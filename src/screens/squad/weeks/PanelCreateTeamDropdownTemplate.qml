import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Squad

PanelCreateTeamDropdown {
    id: root

    scrollRect: scroll
    optionsContent: cells
    selectionBorder: mark
    leftButton: earlier
    rightButton: later
    height: Theme.touch

    component Arrow: IconButton {
        width: Theme.chipHeight
        color: Theme.clear
        ink: Theme.text
    }

    Arrow { id: earlier; icon: "chevron_left"; textKey: "TXT_CREATE_TEAM_PREVIOUS_WEEK" }
    Arrow { id: later; x: root.width - later.width; icon: "chevron_right"; textKey: "TXT_CREATE_TEAM_NEXT_WEEK" }
    ScrollView {
        id: scroll
        x: earlier.width + 6
        width: root.width - 2 * scroll.x
        height: root.height
        horizontal: true

        Item {
            id: cells
            height: root.height

            Rectangle {
                id: mark
                y: 5
                z: 1
                height: cells.height - 2 * mark.y
                radius: Theme.radius
                color: Theme.clear
                border { width: Theme.stroke; color: Theme.action }
            }
        }
    }
}
