import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Budget

// The women's-league predictions, with the button that claims their budget.
ViewBudgetManagementWomanSeerEarn {
    id: root

    btnWonBudget: row.button
    txtWonBudget: row.amount
    txtTitle: row.title
    txtDesc: row.description
    imgIcon: row.icon
    imgIcons: second
    _btnClaim: claim
    width: parent ? parent.width : 0
    height: row.implicitHeight

    BudgetEarnRow {
        id: row
        anchors.fill: parent
        added: root.budgetAdded

        FilledButton { id: claim; textKey: "TXT_VIEW_BUDGET_MANAGEMENT_CLAIM_BTN"; color: Theme.gold }
    }
    Picture { id: second; parent: row.pictureRow; width: 168; height: 168; placeholder: "placeholder-picture"; radius: Theme.radiusSmall }
}
