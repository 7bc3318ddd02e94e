import QtQuick
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

InnerPanelLeagueTable {
    id: root

    contentPanel: list

    Item {
        id: heads
        x: Theme.edge
        width: root.width - 2 * Theme.edge
        height: 60

        Small { x: 102; height: heads.height; color: Theme.muted; textKey: "TXT_LEAGUE_TABLE_CLUB" }
        LeagueTableColumns {
            anchors.fill: parent
            heading: true
            played.textKey: "TXT_LEAGUE_TABLE_PLAYED"
            goals.textKey: "TXT_LEAGUE_TABLE_GOALS"
            difference.textKey: "TXT_LEAGUE_TABLE_DIFFERENCE"
            points.textKey: "TXT_LEAGUE_TABLE_POINTS"
        }
    }
    ListBox {
        id: list
        anchors { left: heads.left; right: heads.right; top: heads.bottom; bottom: parent.bottom; topMargin: Theme.step }
        spacing: Theme.step
        endPadding: Theme.edge
        emptyIcon: "format_list_numbered"
        emptyKey: "TXT_LEAGUE_TABLE_EMPTY"
    }
}
