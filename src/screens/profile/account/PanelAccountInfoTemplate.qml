import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The account form over the profile, in the order a player fills it: who, how to reach them, where, and the rest.
PanelAccountInfo {
    id: root

    btnBackToPanelProfile: bar.backButton
    iFName: firstName
    iFLastName: lastName
    iFDateOfBirth: birth
    btnCalendar: calendar
    dropdownGender: gender
    iFeMail: mail
    btnMailVerify: mailMark
    btnMailText: mailText
    iFPhoneNumber: phone
    btnPhoneNumberVerify: phoneMark
    btnGSMText: phoneText
    dropdownCountryForPhone: phoneCountry
    txtPhoneCode: phoneCode.label
    dropdownCountry: country
    dropdownCity: city
    iFAddress: address
    dropdownTeamSelect: club
    toggleDoyouHaveCarYes: car
    dropdownCarBrand: brand
    btnAccountUpdate: save
    coversHost: true
    anchors.fill: parent

    Backdrop {}
    InputBlocker {}
    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: Theme.navbarHeight
        spacing: 0

        PageBar { id: bar; titleKey: "TXT_PANEL_ACCOUNT_INFO_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
        ScrollColumn {
            sidePadding: Theme.edge
            spacing: Theme.gap
            endPadding: Theme.edge

            Caption { textKey: "TXT_PANEL_ACCOUNT_INFO_SECTION_YOU" }
            TextField { id: firstName; icon: "person"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_FIRST_NAME"; maxLength: 40 }
            TextField { id: lastName; icon: "person"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_LAST_NAME"; maxLength: 40 }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                TextField { id: birth; icon: "cake"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_BIRTH_DATE"; interactable: false }
                IconButton { id: calendar; icon: "calendar_month"; textKey: "TXT_PANEL_ACCOUNT_INFO_CHOOSE_DATE" }
            }
            ViewDropdownTemplate { id: gender; }

            Caption { textKey: "TXT_PANEL_ACCOUNT_INFO_SECTION_CONTACT"; Layout.topMargin: Theme.gap }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                TextField { id: mail; icon: "mail"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_EMAIL"; maxLength: 120 }
                AccountVerifyMark { id: mailMark; verified: root.mailMarkVerified }
            }
            AccountVerifyNote { id: mailText }
            ViewDropdownTemplate { id: phoneCountry; }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                Pill { id: phoneCode; text: "-"; color: Theme.raised; Layout.preferredHeight: Theme.buttonHeight }
                TextField { id: phone; icon: "smartphone"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_PHONE"; digitsOnly: true; maxLength: 15 }
                AccountVerifyMark { id: phoneMark; verified: root.phoneMarkVerified }
            }
            AccountVerifyNote { id: phoneText }

            Caption { textKey: "TXT_PANEL_ACCOUNT_INFO_SECTION_PLACE"; Layout.topMargin: Theme.gap }
            ViewDropdownTemplate { id: country; }
            ViewDropdownTemplate { id: city; }
            TextField { id: address; icon: "home"; placeholderKey: "TXT_PANEL_ACCOUNT_INFO_ADDRESS"; maxLength: 200 }

            Caption { textKey: "TXT_PANEL_ACCOUNT_INFO_SECTION_MORE"; Layout.topMargin: Theme.gap }
            ViewDropdownTemplate { id: club; }
            Switch { id: car; textKey: "TXT_PANEL_ACCOUNT_INFO_HAS_CAR" }
            ViewDropdownTemplate { id: brand; }
            PrimaryButton { id: save; textKey: "TXT_SAVE"; icon: "check"; Layout.topMargin: Theme.gap }
        }
    }
}
