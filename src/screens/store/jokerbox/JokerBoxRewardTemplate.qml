import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// What the chosen ball held: its picture inside the ball, its name or amount beneath it.
JokerBoxReward {
    id: root

    picture: art
    txtReward: text
    anchors.fill: parent

    Picture { id: art; anchors.centerIn: parent; width: root.width * 0.6; height: width }
    Strong {
        id: text
        anchors { top: parent.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: root.width * 1.2
        color: Theme.gold
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
}
