import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Progress along a line.
Progress {
    id: root

    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: root.height / 2
        color: root.trackColor
    }
    Rectangle {
        visible: root.value > 0
        width: root.value > 0 ? Math.max(root.height, root.width * Math.min(1, root.value)) : 0
        height: root.height
        radius: root.height / 2
        color: root.color
    }
}
