import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// An on/off setting. With a text it is a row: caption at the left, switch at the right.
Toggle {
    id: root

    Layout.fillWidth: root.text !== ""
    implicitWidth: track.width + (root.text === "" ? 0 : caption.implicitWidth + Theme.gap)
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight)
    opacity: root.interactable ? 1 : 0.45

    Body {
        id: caption
        width: Math.max(0, track.x - Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        wrap: true
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 132
        height: 76
        radius: 38
        color: root.isOn ? Theme.action : Theme.line

        Rectangle {
            x: root.isOn ? 64 : 8
            y: 8
            width: 60
            height: 60
            radius: 30
            scale: root.pressed ? 0.85 : 1
            color: root.isOn ? Theme.night : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
        }
    }
}
