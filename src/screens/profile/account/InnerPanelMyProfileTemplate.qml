import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The account's rows; a guest sees the two ways to keep the account first.
InnerPanelMyProfile {
    id: root

    btnGetAccountInfoPanel: account
    btnGetPartnerCardPanel: partner
    btnGetPermissionsPanel: permissions
    btnGSMLinkYourAccount: linkPhone
    btnLinkGoogleAccount: linkServices
    btnAppleLinkYourAccount: linkApple
    btnSignOut: signOut
    btnAccountDelete: remove
    txtViRivoActivated: partnerState.label

    ScrollColumn {
        anchors.fill: parent
        sidePadding: 0
        spacing: Theme.gap

        ColumnCard {
            visible: root.isGuest

            Strong { Layout.fillWidth: true; textKey: "TXT_PANEL_PROFILE_LINK_TITLE" }
            Paragraph { textKey: "TXT_PANEL_PROFILE_LINK_DESCRIPTION"; color: Theme.muted }
            PrimaryButton {
                id: linkPhone
                icon: "smartphone"
                textKey: "TXT_PANEL_PROFILE_LINK_PHONE"
                transform: Translate { x: root.shakeOffset }
            }
            SecondaryButton {
                id: linkServices
                icon: "sports_esports"
                textKey: "TXT_PANEL_PROFILE_LINK_GAME_SERVICES"
                transform: Translate { x: root.shakeOffset }
            }
            SecondaryButton { id: linkApple; textKey: "TXT_PANEL_PROFILE_LINK_APPLE" }
        }
        ColumnCard {
            spacing: 0
            padding: Theme.step

            MenuRow { id: account; icon: "person"; textKey: "TXT_PANEL_PROFILE_MYPROFIL_ACCOUNT"; ink: root.isGuest ? Theme.muted : Theme.text }
            MenuRow {
                id: partner
                icon: "local_gas_station"
                textKey: "TXT_PANEL_PROFILE_MYPROFIL_PARTNERCARD"
                value: ""

                Pill {
                    id: partnerState
                    anchors.right: parent.right
                    anchors.rightMargin: 96
                    anchors.verticalCenter: parent.verticalCenter
                    ink: root.partnerCardAttached ? Theme.night : Theme.muted
                    color: root.partnerCardAttached ? Theme.action : Theme.raised
                }
            }
            MenuRow { id: permissions; icon: "notifications"; textKey: "TXT_PANEL_PROFILE_MYPROFIL_PERMISSIONS" }
        }
        ColumnCard {
            spacing: 0
            padding: Theme.step

            MenuRow { id: signOut; icon: "logout"; textKey: "TXT_PANEL_PROFILE_MYPROFIL_SIGN_OUT" }
            MenuRow { id: remove; icon: "delete_forever"; textKey: "TXT_PANEL_PROFILE_MYPROFIL_DELETE"; ink: Theme.danger }
        }
    }
}
