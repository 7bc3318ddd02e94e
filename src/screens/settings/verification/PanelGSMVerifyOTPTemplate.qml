import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding
import Kestrova.Screens.Settings

PanelGSMVerifyOTP {
    id: root

    // The screen below, whose navigation bar stays in front of this panel.
    readonly property BasePanel screen: root.parent as BasePanel

    btnBackToPrevPanel: page.backButton
    txtDescription: page.description
    codeEntry: entry
    anchors.fill: parent
    z: 10

    Backdrop {}
    FormPage {
        id: page

        anchors.bottomMargin: root.screen && root.screen.hasNavbar ? Theme.navbarHeight : 0
        icon: "verified_user"
        titleKey: "TXT_ACCOUNT_VERIFY_TITLE"
        headingKey: "TXT_ACCOUNT_VERIFY_HEADING"

        CodeEntryTemplate { id: entry }
    }
}
