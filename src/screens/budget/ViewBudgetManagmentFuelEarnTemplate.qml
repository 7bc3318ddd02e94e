import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Budget

// The partner's fuel card, with the button that asks what this week's purchases earned.
ViewBudgetManagmentFuelEarn {
    id: root

    btnWonBudget: row.button
    txtWonBudget: row.amount
    txtTitle: row.title
    txtDesc: row.description
    imgIcon: row.icon
    btnFuelEarnPurshase: purchases
    width: parent ? parent.width : 0
    height: row.implicitHeight

    BudgetEarnRow {
        id: row
        anchors.fill: parent
        added: root.budgetAdded

        IconButton { id: purchases; icon: "local_gas_station"; color: Theme.raised; textKey: "TXT_VIEW_BUDGET_MANAGEMENT_FUEL_PURCHASES" }
    }
}
