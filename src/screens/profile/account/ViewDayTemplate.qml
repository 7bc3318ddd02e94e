import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Profile

// A day of the calendar, lit while it is the chosen one.
ViewDay {
    id: root

    btnDay: tap
    txtDay: number
    width: 116
    height: 120

    CardButton {
        id: tap
        anchors.fill: parent
        visible: !root.blank
        text: number.text
        radius: height / 2
        color: root.marked ? Theme.action : Theme.clear
    }
    Body { id: number; anchors.fill: parent; visible: !root.blank; horizontalAlignment: Text.AlignHCenter; color: root.marked ? Theme.night : Theme.text }
}
