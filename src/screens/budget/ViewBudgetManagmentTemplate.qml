import QtQuick
import Kestrova.Screens.Budget

// A way of earning budget that leads to its own screen.
ViewBudgetManagment {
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
