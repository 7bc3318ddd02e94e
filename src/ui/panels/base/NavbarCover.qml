import QtQuick
import Kestrova.Ui

// A sheet or an overlay of a screen lies below the bottom navigation bar, which stands over the screens, so its scrim
// cannot reach the bar. This veil lies over the bar on the screens' canvas, in the scrim's colour, and shields it.
Rectangle {
    id: cover

    // The screen that the sheet is on.
    required property BasePanel screen
    required property bool shown

    parent: cover.screen ? cover.screen.parent : null
    visible: cover.shown && cover.screen !== null && cover.screen.hasNavbar
    z: 2
    color: Theme.scrim
    anchors.left: cover.parent?.left
    anchors.right: cover.parent?.right
    anchors.bottom: cover.parent?.bottom
    height: Theme.navbarHeight

    InputBlocker {}
}
