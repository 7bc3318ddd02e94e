import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Predictions

// One choice of a match card: plain, picked, right or wrong.
SeerChoice {
    id: root

    property alias captionKey: caption.textKey
    readonly property color ground: [Theme.raised, Theme.action, Theme.grass, Theme.danger][root.look] ?? Theme.raised

    txtBtnText: caption
    implicitHeight: Theme.chipHeight

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.ground
        border { width: root.look === 0 ? Theme.stroke / 2 : 0; color: Theme.line }
    }
    Icon {
        id: mark
        anchors { left: parent.left; leftMargin: Theme.step; verticalCenter: parent.verticalCenter }
        visible: root.look >= 2
        name: root.look === 2 ? "check" : "close"
        size: 34
        color: Theme.inkOn(root.ground)
    }
    Small {
        id: caption
        anchors { fill: parent; leftMargin: mark.visible ? mark.width + Theme.step : Theme.step; rightMargin: Theme.step }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkOn(root.ground)
        shrink: true
    }
}
