import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

PhoneNumberEntry {
    id: root

    dropdownCountryForPhone: country
    txtCountryAreaCode: areaCode
    iFgsmNo: number
    implicitHeight: parts.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: parts

        width: root.width
        spacing: Theme.step

        Caption { textKey: "TXT_PHONE_ENTRY_COUNTRY" }
        ViewDropdownTemplate { id: country }
        Caption { textKey: "TXT_PHONE_ENTRY_NUMBER"; Layout.topMargin: Theme.gap }

        RowLayout {
            spacing: Theme.step

            Card {
                color: Theme.raised
                Layout.preferredWidth: Theme.headerHeight
                Layout.preferredHeight: Theme.buttonHeight

                Strong { id: areaCode; anchors.centerIn: parent }
            }

            TextField { id: number; digitsOnly: true; placeholderKey: "TXT_PHONE_ENTRY_PLACEHOLDER" }
        }
    }
}
