import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding
import Kestrova.Screens.Settings

PanelGSMVerifyOTP {
    btnBackToPrevPanel: page.backButton
    txtDescription: page.description
    codeEntry: entry
    anchors.fill: parent
    z: 10

    Backdrop {}
    FormPage {
        id: page

        icon: "verified_user"
        titleKey: "TXT_ACCOUNT_VERIFY_TITLE"
        headingKey: "TXT_ACCOUNT_VERIFY_HEADING"

        CodeEntryTemplate { id: entry }
    }
}
