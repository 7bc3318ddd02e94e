import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Home

Navbar {
    id: root

    readonly property real tabWidth: 206
    // Keeps the longest name off the edge of the screen.
    readonly property real sideMargin: 25

    slidingBackground: slider
    navButtons: [store, missions, home, leagues, tournament]
    z: 1
    y: root.parent ? root.parent.height - root.height : 0
    width: 5 * root.tabWidth + 2 * root.sideMargin
    height: Theme.navbarHeight
    clip: true

    Rectangle { anchors.fill: parent; color: Theme.surface }
    InputBlocker {}
    Item {
        id: slider
        x: home.x
        width: root.tabWidth
        height: root.height

        Rectangle { x: 24; y: 24; width: parent.width - 48; height: 96; radius: height / 2; color: Theme.action }
    }

    NavbarTab { id: store; highlight: slider; x: root.sideMargin; type: NavbarButton.Store; icon: "shopping_bag"; textKey: "TXT_NAVBAR_STORE" }
    NavbarTab { id: missions; highlight: slider; x: root.sideMargin + root.tabWidth; type: NavbarButton.Missions; icon: "flag"; textKey: "TXT_NAVBAR_MISSIONS" }
    NavbarTab { id: home; highlight: slider; x: root.sideMargin + 2 * root.tabWidth; type: NavbarButton.Home; icon: "home"; textKey: "TXT_NAVBAR_HOME" }
    NavbarTab { id: leagues; highlight: slider; x: root.sideMargin + 3 * root.tabWidth; type: NavbarButton.Leagues; icon: "emoji_events"; textKey: "TXT_NAVBAR_LEAGUES" }
    NavbarTab { id: tournament; highlight: slider; x: root.sideMargin + 4 * root.tabWidth; type: NavbarButton.Tournament; icon: "account_tree"; textKey: "TXT_NAVBAR_TOURNAMENT" }
}
