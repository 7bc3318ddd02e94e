import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A card as high as the column layout of its children.
Card {
    id: root

    default property alias items: layout.data
    property alias spacing: layout.spacing
    property real padding: Theme.padding
    // The parent for what C++ adds.
    readonly property alias column: layout

    Layout.fillWidth: true
    implicitHeight: layout.implicitHeight + 2 * root.padding

    ColumnLayout {
        id: layout
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
