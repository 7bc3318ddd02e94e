import QtQuick
import Kestrova.Ui

// A tab of Segmented with a dot, its `mark`, that the screen shows while the tab is chosen.
SegmentButton {
    id: tab

    readonly property alias mark: dot

    Rectangle {
        id: dot
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.step
        height: Theme.step
        radius: Theme.step / 2
        color: Theme.inkOn(Theme.line)
        visible: false
    }
}
