import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// An icon on a disc. Its text is not shown, but names it for assistive tools.
Button {
    id: root

    property color color: Theme.surface
    property color ink: Theme.inkOn(root.color)
    property alias radius: face.radius
    property alias border: face.border
    property alias iconSize: symbol.size

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Rectangle {
        id: face
        anchors.fill: parent
        radius: root.height / 2
        scale: root.pressed ? 0.94 : 1
        color: root.pressed ? Theme.pressed(root.color) : root.color

        Icon {
            id: symbol
            anchors.centerIn: parent
            name: root.icon
            size: root.height / 2
            color: root.interactable ? root.ink : Theme.disabled
        }
    }
}
