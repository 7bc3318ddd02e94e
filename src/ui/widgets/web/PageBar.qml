import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The back button and the title of a page that has no header bar.
RowLayout {
    property alias titleKey: title.textKey
    readonly property alias backButton: back

    anchors { left: parent.left; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.edge }
    height: Theme.headerHeight
    spacing: Theme.step
    // The same inside a layout, which goes by these and not by the anchors and the height.
    Layout.preferredHeight: Theme.headerHeight
    Layout.leftMargin: Theme.gap
    Layout.rightMargin: Theme.edge

    BackButton { id: back }
    Title { id: title; shrink: true; Layout.fillWidth: true }
}
