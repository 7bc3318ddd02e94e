import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// Home's way to the partner card.
PartnerButton {
    id: root

    partnershipButton: card
    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight

    CardButton {
        id: card
        anchors.fill: parent
        color: Theme.surface
        textKey: "TXT_PARTNER_CARD_HOME_BUTTON"

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            Picture { art: "partner-card"; Layout.preferredWidth: 108; Layout.preferredHeight: 72 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Strong { textKey: "TXT_PARTNER_CARD_HOME_BUTTON"; Layout.fillWidth: true }
                Caption { textKey: "TXT_PARTNER_CARD_HOME_BUTTON_DESC"; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
            }
        }
    }
}
