import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The SMS code that confirms linking or removing the fuel card.
PanelPartnerCardOTP {
    id: root

    btnBackToPrevPanel: bar.backButton
    txtDescription: description
    codeEntry: entry
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PageBar { id: bar; titleKey: "TXT_PARTNER_CARD_CODE_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
            ScrollColumn {
                sidePadding: Theme.edge
                startPadding: Theme.gap
                endPadding: Theme.edge
                spacing: Theme.edge

                IconDisc { icon: root.cardAddRemove === 1 ? "credit_card_off" : "sms"; tone: root.cardAddRemove === 1 ? Theme.danger : Theme.info; Layout.alignment: Qt.AlignHCenter }
                Heading {
                    textKey: root.cardAddRemove === 1 ? "TXT_PARTNER_CARD_CODE_HEADING_REMOVE" : "TXT_PARTNER_CARD_CODE_HEADING_ADD"
                    horizontalAlignment: Text.AlignHCenter
                    wrap: true
                    Layout.fillWidth: true
                }
                Paragraph { id: description; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
                CodeEntryTemplate { id: entry; codeLength: 6; judgedOnEdit: true }
            }
        }
    }
}
