import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A column layout that scrolls.
ScrollView {
    id: root

    default property alias items: layout.data
    property alias spacing: layout.spacing
    property real sidePadding: 0
    // The parent for what C++ adds.
    readonly property alias column: layout

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: root.contentSize

    ColumnLayout {
        id: layout
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        spacing: Theme.gap
    }
}
