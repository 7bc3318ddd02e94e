import QtQuick
import Kestrova.Screens.Budget

// Adverts for budget: its button starts one.
ViewBudgetManagementWatchEarn {
    id: root

    btnWonBudget: row.button
    txtWonBudget: row.amount
    txtTitle: row.title
    txtDesc: row.description
    imgIcon: row.icon
    width: parent ? parent.width : 0
    height: row.implicitHeight

    BudgetEarnRow { id: row; anchors.fill: parent; added: root.budgetAdded }
}
