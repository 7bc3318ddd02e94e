import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// Three ways to reach the player, and the squad assistant for those who own its joker.
PanelPermissions {
    id: root

    btnBackToProfilePanel: bar.backButton
    toggleIsNotificationAllowed: push
    toggleIsSmsAllowed: sms
    toggleIsEMailAllowed: mail
    toggleIsAssistanAllowed: assistant
    layoutAssistant: assistantCard
    btnSave: save
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PageBar { id: bar; titleKey: "TXT_PANEL_PERMISSIONS_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
            ScrollColumn {
                sidePadding: Theme.edge
                spacing: Theme.gap

                Paragraph { textKey: "TXT_PANEL_PERMISSIONS_DESCRIPTION"; color: Theme.muted }
                ColumnCard {
                    Switch { id: push; textKey: "TXT_PANEL_PERMISSIONS_PUSH" }
                    Divider {}
                    Switch { id: sms; textKey: "TXT_PANEL_PERMISSIONS_SMS" }
                    Divider {}
                    Switch { id: mail; textKey: "TXT_PANEL_PERMISSIONS_EMAIL" }
                }
                ColumnCard {
                    id: assistantCard

                    Switch { id: assistant; textKey: "TXT_PANEL_PERMISSIONS_ASSISTANT" }
                    Caption { textKey: "TXT_PANEL_PERMISSIONS_ASSISTANT_DESCRIPTION"; wrap: true; Layout.fillWidth: true }
                }
                Spacer {}
                PrimaryButton { id: save; textKey: "TXT_SAVE"; icon: "check" }
            }
        }
    }
}
