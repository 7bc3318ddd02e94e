import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelForgotPassword {
    btnBack: page.backButton
    iFeMail: address
    btnContinueToSendingMail: send

    FormPage {
        id: page

        icon: "vpn_key"
        titleKey: "TXT_PANEL_EMAIL_FORGOT"
        headingKey: "TXT_PANEL_FORGOT_PASSWORD_HEADING"
        descriptionKey: "TXT_PANEL_FORGOT_PASSWORD_TEXT"

        TextField { id: address; icon: "alternate_email"; placeholderKey: "TXT_PANEL_EMAIL_ADDRESS" }
        PrimaryButton { id: send; textKey: "TXT_PANEL_FORGOT_PASSWORD_BTN" }
    }
}
