import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A knob on a track.
Slider {
    id: root

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: Theme.touch
    inset: 32
    opacity: root.interactable ? 1 : 0.45

    ProgressBar {
        anchors { left: parent.left; right: parent.right; margins: root.inset; verticalCenter: parent.verticalCenter }
        height: 16
        value: root.fraction
    }
    Rectangle {
        x: root.fraction * (root.width - 2 * root.inset)
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * root.inset
        height: 2 * root.inset
        radius: root.inset
        scale: root.pressed ? 1.15 : 1
        color: Theme.text
    }
}
