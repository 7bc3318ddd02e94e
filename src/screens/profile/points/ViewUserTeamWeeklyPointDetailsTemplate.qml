import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// A week of the history: its name and budget at the left, its figures at the right.
ViewUserTeamWeeklyPointDetails {
    id: root

    btnDetail: row
    txtWeekNumber: week
    txtWeekSquadBudget: budget
    txtWeeklyPoint: points.figure
    txtRanking: ranking.figure
    txtBadgePoint: badges.figure
    width: parent ? parent.width : 0
    height: Theme.rowHeight + Theme.gap

    CardButton { id: row; anchors.fill: parent; text: week.text; color: Theme.surface }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                spacing: Theme.step
                Strong { id: week }
                Picture { Layout.preferredWidth: 48; Layout.preferredHeight: 48; art: "home-legend"; visible: root.legend }
            }
            Caption { id: budget }
        }
        ProfileFigure { id: points; titleKey: "TXT_PANEL_MYPOINTS_ROW_POINTS"; ink: Theme.action; Layout.preferredWidth: 150; Layout.fillWidth: false }
        ProfileFigure { id: ranking; titleKey: "TXT_PANEL_MYPOINTS_ROW_RANKING"; Layout.preferredWidth: 190; Layout.fillWidth: false }
        ProfileFigure { id: badges; titleKey: "TXT_PANEL_MYPOINTS_ROW_BADGES"; ink: Theme.gold; Layout.preferredWidth: 150; Layout.fillWidth: false }
    }
}
