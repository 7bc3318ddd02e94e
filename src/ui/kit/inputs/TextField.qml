pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A text to type, on a rounded ground, with an icon if it has one.
InputField {
    id: root

    property alias icon: symbol.name
    property alias ground: face.color

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: root.multiline ? 320 : Theme.buttonHeight
    leftPadding: root.icon === "" ? Theme.padding : 114
    rightPadding: Theme.padding
    verticalPadding: root.multiline ? Theme.padding : 0
    opacity: root.interactable ? 1 : 0.5
    color: Theme.text
    selectionColor: Theme.alpha(Theme.info, 0.45)
    font.family: Theme.textFamily
    font.pixelSize: Theme.strongSize
    caret: Rectangle { visible: root.editing; width: Theme.stroke; color: Theme.action }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: root.invalid || root.editing ? Theme.stroke : 2
        border.color: root.invalid ? Theme.danger : root.editing ? Theme.action : Theme.line
    }
    Icon {
        id: symbol
        x: Theme.padding
        height: root.height
        size: 56
        color: Theme.muted
    }
    Body {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding; topMargin: root.verticalPadding }
        visible: root.text === ""
        text: root.placeholder
        color: Theme.muted
        wrap: root.multiline
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.multiline ? Text.AlignTop : Text.AlignVCenter
    }
}
