import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelPrivacyPermissonScene {
    id: root

    anchors.fill: parent
    tooglTermsOfUseValidationStatus: terms
    tooglKvkkValidationStatus: notice
    btnGetTermsOfUsePanel: readTerms
    btnGetKvkkPanel: readNotice
    btnContinue: step.button

    FirstRunStep {
        id: step

        number: 3
        art: "onboarding-consent"
        titleKey: "TXT_CONSENT_TITLE"
        textKey: "TXT_CONSENT_TEXT"
        buttonKey: "TXT_CONSENT_BTN"

        ColumnCard {
            spacing: 0

            CheckBox {
                id: terms

                textKey: "TXT_CONSENT_TERMS"
                emptyColor: Theme.alpha(Theme.text, 1 - root.pulse)
            }

            TextButton { id: readTerms; textKey: "TXT_CONSENT_READ_TERMS"; ink: Theme.info; Layout.leftMargin: 64 }
            Divider { Layout.topMargin: Theme.gap; Layout.bottomMargin: Theme.gap }
            CheckBox { id: notice; textKey: "TXT_CONSENT_NOTICE" }
            TextButton { id: readNotice; textKey: "TXT_CONSENT_READ_NOTICE"; ink: Theme.info; Layout.leftMargin: 64 }
        }
    }
}
