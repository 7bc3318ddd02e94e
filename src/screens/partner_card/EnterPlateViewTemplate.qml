import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// The plate step: the plate and its code button until a card is linked; then the linked plate, the fuel check and
// the removal.
EnterPlateView {
    id: root

    property alias number: frame.number
    readonly property alias plateInput: plate
    readonly property alias plateHint: typedHint
    readonly property alias addButton: add
    readonly property alias plateText: plateSign.label
    readonly property alias checkFuelButton: fuel
    readonly property alias removeButton: remove

    bgImage: frame.ground
    activeAndPassiveIndicator: frame.numberMark
    successIndicator: frame.doneMark
    activeContent: entry
    passiveAndSuccessContent: linked
    saveButton: add
    fuelButton: fuel
    iFLicensePlate: plate
    Layout.fillWidth: true
    implicitHeight: frame.implicitHeight

    StepFrame {
        id: frame
        anchors.fill: parent
        titleKey: linked.visible ? "TXT_PARTNER_CARD_STEP_PLATE_LINKED_TITLE" : "TXT_PARTNER_CARD_STEP_PLATE_TITLE"

        ColumnLayout {
            id: entry
            Layout.fillWidth: true
            spacing: Theme.gap

            Paragraph { textKey: "TXT_PARTNER_CARD_STEP_PLATE_DESC"; color: Theme.muted }
            TextField { id: plate; icon: "directions_car"; placeholderKey: "TXT_PARTNER_CARD_PLATE_PLACEHOLDER"; maxLength: 12 }
            FieldHint { id: typedHint; visible: text !== "" && plate.interactable }
            FieldHint { textKey: "TXT_PARTNER_CARD_PLATE_LOCKED"; visible: !plate.interactable }
            PrimaryButton { id: add; icon: "sms"; textKey: "TXT_PARTNER_CARD_SEND_CODE" }
        }
        ColumnLayout {
            id: linked
            Layout.fillWidth: true
            spacing: Theme.gap
            visible: false

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Caption { textKey: "TXT_PARTNER_CARD_LINKED_PLATE"; Layout.fillWidth: true }
                PlateSign { id: plateSign }
            }
            PrimaryButton { id: fuel; icon: "local_gas_station"; textKey: "TXT_PARTNER_CARD_CHECK_FUEL" }
            TextButton { id: remove; textKey: "TXT_PARTNER_CARD_REMOVE"; ink: Theme.danger; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
