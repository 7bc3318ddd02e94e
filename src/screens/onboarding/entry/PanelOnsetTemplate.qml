import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelOnset {
    id: root

    btnSignIn: signIn
    btnSignUp: signUp
    btnGsm: phone
    btnEMail: email
    btnGoogle: gameServices
    btnGuest: guest
    btnRefNo: referral
    contentPos: pages
    objSignUpSignInBtn: tabs
    ifRefNo: referralNumber
    btnRefNoOkay: check
    btnRefNoBack: back

    // The half-open curtain lies over the top and the bottom of the screen.
    ColumnLayout {
        anchors { fill: parent; topMargin: Theme.buttonHeight + Theme.step; bottomMargin: Theme.chipHeight }
        spacing: Theme.step

        Picture { art: "onboarding-hero"; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredHeight: 0 }

        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Picture { art: "logo"; Layout.preferredWidth: Theme.chipHeight + Theme.step; Layout.preferredHeight: Theme.touch }
            Figure { text: "KESTROVA"; font.letterSpacing: 4 }
        }

        DialogText { textKey: "TXT_PANEL_ONSET_TAGLINE"; Layout.bottomMargin: Theme.padding }

        Item {
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: tabs.height + Theme.padding + 4 * Theme.buttonHeight + 3 * Theme.gap

            Segmented {
                id: tabs

                x: Theme.edge
                width: root.width - 2 * Theme.edge
                height: Theme.touch

                SegmentButton { id: signIn; textKey: "TXT_PANEL_ONSET_TAB_SIGN_IN" }
                SegmentButton { id: signUp; textKey: "TXT_PANEL_ONSET_TAB_SIGN_UP" }
            }

            Item {
                id: pages

                ColumnLayout {
                    x: Theme.edge
                    y: tabs.height + Theme.padding
                    width: tabs.width
                    visible: pages.x > -root.referralPageX
                    spacing: Theme.gap

                    PrimaryButton { id: phone; icon: "smartphone" }
                    SecondaryButton { id: email; icon: "mail"; textKey: "TXT_PANEL_ONSET_BTN_MAIL_SIGN_IN" }
                    SecondaryButton { id: gameServices; icon: "sports_esports" }

                    SecondaryButton {
                        id: referral

                        icon: root.refNo ? "check_circle" : "redeem"
                        textKey: "TXT_SIGNUP_REF_NO"
                        color: Theme.clear
                        ink: Theme.text
                        disabledInk: root.refNo ? Theme.action : Theme.disabled
                        border.width: Theme.stroke
                        border.color: root.refNo ? Theme.alpha(Theme.action, 0.4) : Theme.line
                    }

                    SecondaryButton { id: guest; textKey: "TXT_PANEL_ONSET_GUEST"; color: Theme.clear; ink: Theme.muted }
                }

                ColumnCard {
                    x: root.referralPageX + Theme.edge
                    width: tabs.width
                    visible: pages.x < 0
                    padding: Theme.edge
                    spacing: Theme.padding

                    DialogTitle { textKey: "TXT_REF_NO_TITLE" }
                    DialogText { textKey: "TXT_REF_NO_TEXT" }
                    TextField { id: referralNumber; icon: "redeem"; ground: Theme.night; placeholderKey: "TXT_REF_NO_PLACEHOLDER" }

                    ButtonRow {
                        SecondaryButton { id: back; textKey: "TXT_BACK" }
                        PrimaryButton { id: check; textKey: "TXT_REF_NO_CHECK" }
                    }
                }
            }
        }
    }
}
