import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

DialogWatchAddRemainingTime {
    id: root
    icon: "hourglass_top"

    OkayFrame {
        tone: Dialog.Warning

        Card {
            visible: root.remainingTime !== ""
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.rowHeight

            Figure { anchors.centerIn: parent; text: root.remainingTime; color: Theme.gold }
        }
    }
}
