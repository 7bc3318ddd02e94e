import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A box to tick, with its caption.
Toggle {
    id: root

    property alias rich: caption.rich
    property bool round: false
    property color emptyColor: Theme.clear

    Layout.fillWidth: root.text !== ""
    implicitWidth: root.text === "" ? box.width : caption.x + caption.implicitWidth
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight)
    opacity: root.interactable ? 1 : 0.45

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        radius: root.round ? 32 : 18
        scale: root.pressed ? 0.88 : 1
        color: root.isOn ? Theme.action : root.emptyColor
        border.width: root.isOn ? 0 : Theme.stroke
        border.color: Theme.muted

        Icon {
            anchors.centerIn: parent
            visible: root.isOn
            name: root.round ? "circle" : "check"
            size: root.round ? 32 : 52
            color: Theme.night
        }
    }
    Body {
        id: caption
        x: box.width + Theme.gap
        width: Math.max(0, root.width - caption.x)
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        wrap: true
    }
}
