import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelEmailSignIn {
    btnBack: page.backButton
    iFeMail: address
    iFPassword: secret
    btnSignIn: signIn
    btnForgotPassword: forgot
    txtMailHint: mailHint
    txtPasswordHint: passwordHint

    FormPage {
        id: page

        icon: "mail"
        titleKey: "TXT_PANEL_ONSET_TAB_SIGN_IN"
        headingKey: "TXT_PANEL_GSM_SIGN_IN_HEADING"
        descriptionKey: "TXT_PANEL_EMAIL_SIGN_IN_TEXT"

        ColumnLayout {
            spacing: Theme.gap

            TextField { id: address; icon: "alternate_email"; placeholderKey: "TXT_PANEL_EMAIL_ADDRESS" }
            FieldHint { id: mailHint }
            PasswordField { id: secret; icon: "lock"; placeholderKey: "TXT_PANEL_EMAIL_PASSWORD" }
            FieldHint { id: passwordHint }
            TextButton { id: forgot; textKey: "TXT_PANEL_EMAIL_FORGOT"; ink: Theme.info; Layout.alignment: Qt.AlignRight }
        }

        PrimaryButton { id: signIn; textKey: "TXT_PANEL_ONSET_TAB_SIGN_IN" }
    }
}
