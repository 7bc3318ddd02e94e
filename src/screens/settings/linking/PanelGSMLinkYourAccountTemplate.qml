import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding
import Kestrova.Screens.Settings

PanelGSMLinkYourAccount {
    btnBack: page.backButton
    phone: entry
    btnLinkYourAccount: link

    Backdrop {}
    FormPage {
        id: page

        icon: "smartphone"
        titleKey: "TXT_PANEL_LINK_ACCOUNT_TITLE"
        headingKey: "TXT_PANEL_LINK_ACCOUNT_HEADING"
        descriptionKey: "TXT_PANEL_LINK_ACCOUNT_TEXT"

        PhoneNumberEntryTemplate { id: entry }
        PrimaryButton { id: link; textKey: "TXT_PANEL_LINK_ACCOUNT_BTN" }
    }
}
