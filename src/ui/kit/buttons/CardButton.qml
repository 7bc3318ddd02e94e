import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A card or a row that takes a tap. Its children are its content.
Button {
    id: root

    property color color: Theme.surface
    property color accent: Theme.action
    property alias radius: face.radius

    implicitHeight: Theme.rowHeight
    opacity: root.interactable ? 1 : 0.5

    RoundedPlate {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: root.pressed ? Theme.pressed(root.color) : root.color
        border.width: root.selected ? Theme.stroke : 0
        border.color: root.accent
    }
}
