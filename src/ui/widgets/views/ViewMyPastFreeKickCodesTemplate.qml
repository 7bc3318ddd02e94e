import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

ViewMyPastFreeKickCodes {
    txtDateOfPurchase: date
    txtTimeOfPurchase: time
    txtAwardsCodes: code
    txtRewardType: reward
    implicitHeight: Theme.rowHeight
    Layout.fillWidth: true

    Card { anchors.fill: parent }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.padding }
        spacing: Theme.gap

        IconDisc { icon: "confirmation_number"; tone: Theme.gold; size: 108 }
        ColumnLayout {
            spacing: 0
            Strong { id: code; shrink: true; Layout.fillWidth: true }
            Caption { id: reward; Layout.fillWidth: true }
        }
        ColumnLayout {
            spacing: 0
            Body { id: date; Layout.alignment: Qt.AlignRight }
            Caption { id: time; Layout.alignment: Qt.AlignRight }
        }
    }
}
