import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A row that leads somewhere: icon, caption, an optional value and a chevron.
CardButton {
    id: root

    property color ink: Theme.text
    property alias value: valueLabel.text
    property alias trailingIcon: chevron.name

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    Icon {
        x: Theme.padding
        height: root.height
        name: root.icon
        size: 54
        color: Qt.colorEqual(root.ink, Theme.text) ? Theme.muted : root.ink
    }
    Strong {
        anchors { left: parent.left; leftMargin: root.icon === "" ? Theme.padding : 120; right: valueLabel.left; rightMargin: Theme.step }
        height: root.height
        text: root.text
        color: root.ink
        font.pixelSize: Theme.bodySize
    }
    Caption {
        id: valueLabel
        anchors { right: chevron.left; rightMargin: Theme.step }
        width: Math.min(valueLabel.implicitWidth, root.width * 0.4)
        height: root.height
    }
    Icon {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.gap }
        height: root.height
        name: "chevron_right"
        color: Theme.muted
    }
}
