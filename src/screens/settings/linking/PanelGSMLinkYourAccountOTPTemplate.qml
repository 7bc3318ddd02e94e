import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding
import Kestrova.Screens.Settings

PanelGSMLinkYourAccountOTP {
    btnBack: page.backButton
    txtDescription: page.description
    codeEntry: entry

    Backdrop {}
    FormPage {
        id: page

        icon: "sms"
        titleKey: "TXT_PANEL_LINK_ACCOUNT_TITLE"
        headingKey: "TXT_PANEL_GSM_OTP_HEADING"

        CodeEntryTemplate { id: entry }
    }
}
