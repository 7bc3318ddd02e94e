import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch
import Kestrova.Screens.Squad
import Kestrova.Screens.Profile

// A past week's squad: its budget and the season's total over the pitch, the week's jokers, and the switch between
// the two squads of a week that had a second one. The week's points stand at the foot.
PanelUserSelectionWeekSquad {
    id: root

    formationPanel: pitch
    jokerController: jokers
    txtTotalPoint: total.figure
    txtUserSquadBudget: budget.figure
    switchSquadBtn: switcher
    layoutSecondSquad: second
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        anchors.bottomMargin: Theme.buttonHeight + 2 * Theme.gap

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.step
                spacing: Theme.gap

                ProfileFigure { id: budget; titleKey: "TXT_PANEL_WEEK_SQUAD_BUDGET"; ink: Theme.gold }
                ProfileFigure { id: total; titleKey: "TXT_PANEL_WEEK_SQUAD_SEASON_TOTAL"; ink: Theme.action }
                PurchasedJokerControllerTemplate { id: jokers; Layout.preferredWidth: 300; Layout.preferredHeight: 150 }
            }
            Item {
                id: second
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                visible: false

                Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.surface }
                Rectangle {
                    x: 8 + root.shownIndex * (second.width / 2 - 8)
                    y: 8
                    width: second.width / 2 - 8
                    height: second.height - 16
                    radius: height / 2
                    color: Theme.line

                    Behavior on x { NumberAnimation { duration: 250 } }
                }
                Row {
                    anchors.fill: parent

                    Strong { width: second.width / 2; height: second.height; horizontalAlignment: Text.AlignHCenter; textKey: "TXT_PANEL_WEEK_SQUAD_FIRST"; opacity: root.shownIndex === 0 ? 1 : 0.5 }
                    Strong { width: second.width / 2; height: second.height; horizontalAlignment: Text.AlignHCenter; textKey: "TXT_PANEL_WEEK_SQUAD_SECOND"; opacity: root.shownIndex === 1 ? 1 : 0.5 }
                }
                Button { id: switcher; anchors.fill: parent; textKey: "TXT_PANEL_WEEK_SQUAD_SWITCH" }
            }
            PanelFormationTemplate { id: pitch; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
}
