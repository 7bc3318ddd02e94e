import QtQuick
import Kestrova.Ui

// A tab of the match centre, with a dot that its bar lights while the tab is chosen.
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
