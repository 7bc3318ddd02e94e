import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A card that stands on the bottom edge. It is as high as the column layout of its children, unless given a height.
Item {
    id: root

    default property alias items: layout.data
    property alias spacing: layout.spacing
    property alias color: face.color
    // The parent for what C++ adds.
    readonly property alias column: layout

    y: root.parent ? root.parent.height - root.height : 0
    width: root.parent ? root.parent.width : 0
    implicitHeight: Math.min(layout.implicitHeight + 84 + Theme.edge, root.parent ? root.parent.height * 0.9 : 0)

    InputBlocker {}
    Card {
        id: face
        anchors { fill: parent; bottomMargin: -Theme.radiusLarge }
        radius: Theme.radiusLarge
        color: Theme.raised
    }
    Rectangle { x: (root.width - 108) / 2; y: Theme.gap; width: 108; height: 12; radius: 6; color: Theme.line }
    ColumnLayout {
        id: layout
        anchors { fill: parent; margins: Theme.edge; topMargin: 84 }
        spacing: Theme.gap
    }
}
