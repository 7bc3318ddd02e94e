import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// A step done in the card issuer's app: what to do, why it waits for the step before, and that it is done.
PartnerMobileView {
    id: root

    property alias number: frame.number
    property alias titleKey: frame.titleKey
    property alias descriptionKey: todo.textKey
    property alias buttonKey: redirect.textKey

    bgImage: frame.ground
    activeAndPassiveIndicator: frame.numberMark
    successIndicator: frame.doneMark
    activeContent: activePart
    passiveContent: locked
    successContent: done
    redirectButton: redirect
    Layout.fillWidth: true
    implicitHeight: frame.implicitHeight

    StepFrame {
        id: frame
        anchors.fill: parent

        ColumnLayout {
            id: activePart
            Layout.fillWidth: true
            spacing: Theme.gap

            Paragraph { id: todo; color: Theme.muted }
            SecondaryButton { id: redirect; icon: "open_in_new" }
        }
        Pill { id: locked; icon: "lock"; textKey: "TXT_PARTNER_CARD_STEP_LOCKED"; ink: Theme.muted; visible: false }
        Pill { id: done; icon: "check_circle"; textKey: "TXT_PARTNER_CARD_STEP_DONE"; ink: Theme.action; visible: false }
    }
}
