import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Pitch
import Kestrova.Screens.Squad

PanelCreateTeam {
    id: root

    // What a tall screen can spare between the rows; at 16:9 the pitch needs it all.
    readonly property real air: root.height > 2100 ? Theme.gap : Theme.step

    formationPanel: pitch
    navbarTopCreateTeam: topBar
    navbarBottomCreateTeam: bottomBar
    jokerController: topBar.playedJokers
    createTeamDropdown: weeks
    headerParent: header

    // The bars' cards need a darker ground than the stadium's sky.
    Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.night, 0.8) }
    Item { id: header; width: root.width; height: Theme.headerHeight }
    NavbarTopCreateTeamTemplate {
        id: topBar
        width: root.width
        height: weeks.y + weeks.height + root.air - Theme.step / 2 + topBar.rowHeight
        viewing: root.viewing
    }
    PanelCreateTeamDropdownTemplate {
        id: weeks
        y: Theme.headerHeight - 3 * Theme.step + root.air
        width: root.width
    }
    PanelFormationTemplate {
        id: pitch
        x: Theme.gap
        y: topBar.height + root.air
        width: root.width - 2 * Theme.gap
        height: bottomBar.y - root.air - pitch.y
    }
    NavbarBottomCreateTeamTemplate {
        id: bottomBar
        y: root.height - bottomBar.height
        width: root.width
    }
}
