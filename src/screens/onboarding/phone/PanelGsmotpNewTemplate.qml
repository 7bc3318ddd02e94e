import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelGsmotpNew {
    btnBack: page.backButton
    txtDescription: page.description
    codeEntry: entry

    FormPage {
        id: page

        icon: "sms"
        titleKey: "TXT_PANEL_GSM_OTP_TITLE"
        headingKey: "TXT_PANEL_GSM_OTP_HEADING"

        CodeEntryTemplate { id: entry }
    }
}
