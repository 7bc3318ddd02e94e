import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The look of a choice strip: a looping row of cells between two arrows, with the middle cell framed.
Item {
    id: strip

    property alias list: cells
    property alias previous: back
    property alias next: forward
    property real cellSize: 180
    property real cellHeight: strip.cellSize

    implicitHeight: strip.cellHeight

    Rectangle {
        anchors.centerIn: cells
        width: strip.cellSize
        height: strip.cellHeight
        radius: Theme.radius
        color: Theme.raised
        border.color: Theme.action
        border.width: Theme.stroke
    }
    RecyclingList {
        id: cells
        anchors { left: back.right; right: forward.left; top: parent.top; bottom: parent.bottom }
        horizontal: true
        clip: true
    }
    IconButton {
        id: back
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        icon: "chevron_left"
        textKey: "TXT_CUSTOMISE_PREVIOUS"
        color: Theme.clear
    }
    IconButton {
        id: forward
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        icon: "chevron_right"
        textKey: "TXT_CUSTOMISE_NEXT"
        color: Theme.clear
    }
}
