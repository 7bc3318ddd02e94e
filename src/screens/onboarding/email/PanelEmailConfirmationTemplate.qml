import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelEmailConfirmation {
    btnBack: page.backButton
    txtAddress: address
    txtTimer: timer
    btnContinueToHomePanel: proceed
    btnSendAgainConfirmationMail: again

    FormPage {
        id: page

        icon: "mark_email_unread"
        titleKey: "TXT_PANEL_GSM_OTP_TITLE"
        headingKey: "TXT_PANEL_EMAIL_CONFIRMATION_HEADING"
        descriptionKey: "TXT_PANEL_EMAIL_CONFIRMATION_TEXT"

        ColumnCard {
            Strong { id: address; shrink: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        }

        PrimaryButton { id: proceed; textKey: "TXT_PANEL_EMAIL_CONFIRMATION_BTN" }

        CardButton {
            id: again

            readonly property color ink: again.interactable ? Theme.info : Theme.muted

            textKey: "TXT_PANEL_EMAIL_AGAIN"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.buttonHeight

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.step

                Icon {
                    name: "refresh"
                    color: again.ink

                    RotationAnimation on rotation { from: 0; to: 360; duration: 600; running: again.interactable }
                }

                Strong { id: timer; color: again.ink }
            }
        }
    }
}
