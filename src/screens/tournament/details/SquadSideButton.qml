import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A side's name as the switch between the two squads; lit while that squad is on the pitch.
Button {
    id: root

    readonly property alias label: name

    implicitHeight: Theme.chipHeight
    text: name.text

    Rectangle { anchors.fill: parent; radius: height / 2; color: root.selected ? Theme.line : Theme.raised; opacity: root.interactable ? 1 : 0.5 }
    Body {
        id: name
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        shrink: true
        color: root.selected ? Theme.text : Theme.muted
        font.weight: Font.DemiBold
    }
}
