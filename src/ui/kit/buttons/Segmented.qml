import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// Tabs of equal width in one capsule.
ToggleGroup {
    id: root

    default property alias segments: row.data
    property alias color: capsule.color

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 16
    implicitHeight: 100

    Rectangle {
        id: capsule
        anchors.fill: parent
        radius: root.height / 2
        color: Theme.surface
    }
    RowLayout {
        id: row
        anchors { fill: parent; margins: 8 }
        spacing: 0
    }
}
