import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Squad

DialogWeeklyRemainingBudgetDetails {
    id: root

    btnClose: frame.closeButton
    btnBackdrop: frame.backdrop
    btnIncreaseBudget: increase
    scrollContent: lines.column

    DialogFrame {
        id: frame
        icon: "account_balance_wallet"
        tone: Dialog.Success
        title: root.headerText
        closable: true
        buttons: PrimaryButton { id: increase; textKey: "TXT_CREATE_TEAM_INCREASE_BUDGET" }

        ColumnCard { id: lines; spacing: Theme.gap }
    }
}
