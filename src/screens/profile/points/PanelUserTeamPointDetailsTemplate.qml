import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The season's totals over its weeks, newest first.
PanelUserTeamPointDetails {
    id: root

    contentPanel: rows
    txtUserTotalPoint: total.figure
    txtUserOneSeasonTotalPoint: first.figure
    txtUserSecondSeasonTotalPoint: second.figure
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        ScrollColumn {
            anchors.fill: parent
            sidePadding: 0
            startPadding: Theme.gap
            spacing: Theme.gap

            ColumnCard {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    ProfileFigure { id: total; titleKey: "TXT_PANEL_MYPOINTS_TOTAL"; ink: Theme.action }
                    ProfileFigure { id: first; titleKey: "TXT_PANEL_MYPOINTS_FIRST_HALF" }
                    ProfileFigure { id: second; titleKey: "TXT_PANEL_MYPOINTS_SECOND_HALF" }
                }
            }
            Column { id: rows; Layout.fillWidth: true; spacing: Theme.step }
            EmptyState { visible: root.empty; icon: "event_note"; textKey: "TXT_PANEL_MYPOINTS_EMPTY"; Layout.topMargin: Theme.gap }
        }
    }
}
