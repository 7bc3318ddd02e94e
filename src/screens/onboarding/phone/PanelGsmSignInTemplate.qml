import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelGsmSignIn {
    btnBack: page.backButton
    phone: entry
    btnSubmit: submit

    FormPage {
        id: page

        icon: "smartphone"
        titleKey: "TXT_PANEL_ONSET_TAB_SIGN_IN"
        headingKey: "TXT_PANEL_GSM_SIGN_IN_HEADING"
        descriptionKey: "TXT_PANEL_GSM_SIGN_IN_TEXT"

        PhoneNumberEntryTemplate { id: entry }
        PrimaryButton { id: submit; textKey: "TXT_PANEL_GSM_BTN_SEND_CODE" }
    }
}
