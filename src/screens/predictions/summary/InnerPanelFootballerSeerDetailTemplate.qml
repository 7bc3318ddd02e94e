import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Predictions

InnerPanelFootballerSeerDetail {
    id: root

    txtTitleBudget: budgetTitle
    txtSuccessfulPredictionCount: correct.figure
    txtOverallForecastSuccessCount: rate.figure
    txtTotalNumber: total.figure
    txtEarnedBudgetCount: budget
    btnClaim: claim
    Layout.fillWidth: true
    Layout.preferredHeight: card.implicitHeight

    ColumnCard {
        id: card
        width: root.width
        color: Theme.surface

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            SeerFigure { id: correct; titleKey: "TXT_SEER_CORRECT_PREDICTIONS"; ink: Theme.action }
            SeerFigure { id: rate; titleKey: "TXT_SEER_SUCCESS_RATE" }
            SeerFigure { id: total; titleKey: "TXT_SEER_MATCH_COUNT" }
        }
        Divider {}
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true

            Icon { name: "savings"; color: Theme.gold; size: 52 }
            Body { id: budgetTitle; textKey: "TXT_INNER_PANEL_FOOTBALLER_SEER_EARNED_BUDGET_TITLE"; shrink: true; Layout.fillWidth: true }
            Heading { id: budget; text: "0"; color: Theme.gold }
        }
        PrimaryButton { id: claim; icon: "redeem"; textKey: "TXT_SEER_CLAIM_WOMEN_BUDGET"; visible: false }
    }
}
