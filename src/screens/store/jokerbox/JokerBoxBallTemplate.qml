import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// A closed ball; opened, it shows its reward, and the others fall away.
JokerBoxBall {
    id: root

    property bool green: false

    btn: button
    rewardHolder: holder
    implicitWidth: 300
    // The ball and its caption: the row is no taller than what it shows.
    implicitHeight: width + Theme.step + caption.implicitHeight
    Layout.fillWidth: true
    Layout.preferredHeight: implicitHeight
    opacity: root.dropping ? 1 - root.progress : 1

    Button {
        id: button
        textKey: "TXT_JOKER_BOX_PICK"
        width: root.width
        height: root.width
        y: root.dropping ? root.progress * Theme.rowHeight * 3 : 0
        scale: button.pressed ? 0.94 : 1 + (root.dropping ? 0 : 0.15 * root.progress)

        Picture {
            anchors.fill: parent
            art: "reward-ball"
            // A box that is not the free one is green.
            tint: root.green ? Theme.action : "white"
            opacity: root.dropping ? 1 : 1 - root.progress
        }
        Item {
            id: holder
            anchors.fill: parent
            opacity: root.dropping ? 0 : root.progress

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.alpha(Theme.gold, 0.2); border.color: Theme.gold; border.width: Theme.stroke }
        }
    }
    Caption {
        id: caption
        visible: !root.opened && !root.dropping && root.progress === 0
        anchors { top: button.bottom; topMargin: Theme.step; horizontalCenter: parent.horizontalCenter }
        textKey: "TXT_JOKER_BOX_PICK"
    }
}
