import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

NewDialogViRivoEarnedBudgetasas {
    id: root

    readonly property bool warning: root.variant === 1

    btnOk: ok
    btnClose: frame.closeButton
    btnTournament: tournament

    DialogFrame {
        id: frame
        closable: true
        icon: root.warning ? "warning" : ""
        tone: Dialog.Warning

        Celebration { visible: !root.warning; art: "reward-budget"; festive: root.explosion }
        DialogTitle { text: root.title }
        DialogText { text: root.description }
        Pill {
            visible: root.integration
            icon: "local_gas_station"
            textKey: "TXT_FUEL_CARD_INTEGRATION"
            ink: Theme.gold
            color: Theme.surface
            Layout.alignment: Qt.AlignHCenter
        }
        PrimaryButton { id: ok; textKey: "TXT_OK"; Layout.topMargin: Theme.gap }
        SecondaryButton { id: tournament; textKey: "TXT_FUEL_CARD_ARENA" }
    }
}
