import QtQuick
import Kestrova.Ui

// The share of the players' picks, 0 to 100, as a bar that fills in half a second.
Rectangle {
    id: root

    property real share: 0
    property color ink: Theme.action

    implicitHeight: Theme.step
    radius: height / 2
    color: Theme.raised

    Rectangle {
        height: root.height
        width: root.width * Math.max(0, Math.min(100, root.share)) / 100
        radius: root.radius
        color: root.ink

        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
    }
}
