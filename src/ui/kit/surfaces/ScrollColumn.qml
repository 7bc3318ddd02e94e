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
    // Stretches the column to the view's height when its items are shorter, for a filler to push the last ones down.
    property bool fillsView: false
    // The parent for what C++ adds.
    readonly property alias column: layout

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: root.contentSize

    ColumnLayout {
        id: layout
        x: root.sidePadding
        width: root.width - 2 * root.sidePadding
        height: root.fillsView ? Math.max(layout.implicitHeight, root.height - root.startPadding - root.endPadding) : layout.implicitHeight
        spacing: Theme.gap
    }
}
