import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// Home's button to the partner offers, with the number of those not seen yet.
PartnershipButton {
    id: root

    partnershipButtonImage: picture
    partnershipRedObject: badge
    partnershipButton: card
    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight

    CardButton {
        id: card
        anchors.fill: parent
        color: Theme.surface
        textKey: "TXT_PARTNERSHIP_HOME_BUTTON"

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            Picture { id: picture; art: "partner-offers"; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Strong { textKey: "TXT_PARTNERSHIP_HOME_BUTTON"; Layout.fillWidth: true }
                Caption { textKey: "TXT_PARTNERSHIP_HOME_BUTTON_DESC"; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
            }
        }
        Badge {
            id: badge
            anchors { right: parent.right; top: parent.top; margins: Theme.step }
            ground: Theme.danger
            visible: false
        }
    }
}
