import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FanLeague

InnerPanelFanLeagueSelectedTeamOrderPoint {
    id: root

    contentPanel: rows.column
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding

            Small { color: Theme.muted; textKey: "TXT_INNER_PANEL_FAN_LEAUGE_INNER_SELECTED_TEAM_ORDER_POINT_TRIBUNE"; Layout.fillWidth: true }
            Small { color: Theme.muted; textKey: "TXT_INNER_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_DESCRIPTION_FAN_COUNT_TITLE"; Layout.preferredWidth: 150 }
            Small { color: Theme.muted; textKey: "TXT_FAN_LEAGUE_AVERAGE"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 150 }
        }
        ScrollColumn {
            id: rows
            spacing: Theme.step
            endPadding: Theme.edge
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner { visible: root.count < 0; Layout.alignment: Qt.AlignHCenter }
            EmptyState { visible: root.count === 0; icon: "stadium"; textKey: "TXT_FAN_LEAGUE_NO_TRIBUNES"; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
