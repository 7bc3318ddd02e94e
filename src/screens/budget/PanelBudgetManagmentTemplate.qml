import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Budget

// This week's largest squad budget over the ways of raising it.
PanelBudgetManagment {
    id: root

    btnBack: bar.backButton
    txtTotalBudget: total
    content: list.column
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        sideMargin: 0

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PageBar { id: bar; titleKey: "TXT_PANEL_BUDGET_MANAGEMENT_TITLE"; Layout.fillWidth: true; anchors.left: undefined; anchors.right: undefined }
            ColumnCard {
                Layout.leftMargin: Theme.edge
                Layout.rightMargin: Theme.edge
                Layout.bottomMargin: Theme.gap

                Caption { textKey: "TXT_PANEL_BUDGET_MANAGEMENT_TOTAL" }
                Figure { id: total; color: Theme.gold }
            }
            ScrollColumn {
                id: list
                sidePadding: Theme.edge
                endPadding: Theme.gap
                spacing: Theme.gap
            }
        }
    }
}
