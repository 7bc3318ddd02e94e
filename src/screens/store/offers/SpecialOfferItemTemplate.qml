import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// One product of an offer: its icon over its name.
SpecialOfferItem {
    id: root

    textProductName: name
    imageProduct: icon
    implicitWidth: 240
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true
    // Names of one and two lines keep their icons in one line.
    Layout.alignment: Qt.AlignTop

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.step

        Item {
            Layout.preferredWidth: 132
            Layout.preferredHeight: 132
            Layout.alignment: Qt.AlignHCenter

            Rectangle {
                visible: root.effectBehind
                anchors.centerIn: parent
                width: parent.width + Theme.gap
                height: width
                radius: width / 2
                color: Theme.alpha(Theme.gold, 0.25)
            }
            Picture { id: icon; anchors.fill: parent; placeholder: "joker-mystery" }
            Icon {
                visible: root.effectFront
                anchors { right: parent.right; top: parent.top; margins: -Theme.step }
                name: "auto_awesome"
                size: 48
                color: Theme.gold
            }
        }
        Small { id: name; wrap: true; maximumLineCount: 2; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }
}
