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

    BackButton { id: back }
    Title { id: title; shrink: true; Layout.fillWidth: true }
}
