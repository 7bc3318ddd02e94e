import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelGsmSignUpOld {
    btnBack: page.backButton
    phone: entry
    btnSubmit: submit

    FormPage {
        id: page

        icon: "person_add"
        titleKey: "TXT_PANEL_ONSET_TAB_SIGN_UP"
        headingKey: "TXT_PANEL_GSM_SIGN_UP_HEADING"
        descriptionKey: "TXT_PANEL_GSM_SIGN_UP_TEXT"

        PhoneNumberEntryTemplate { id: entry }
        PrimaryButton { id: submit; textKey: "TXT_PANEL_GSM_BTN_SEND_CODE" }
    }
}
