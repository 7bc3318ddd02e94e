import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Leagues

PanelJoinLeague {
    id: root

    iFLeagueNameFilter: search
    scroller: list

    Backdrop {}
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.step }
            spacing: Theme.gap

            SearchField { id: search; placeholderKey: "TXT_PANEL_JOIN_LEAGUE_SEARCH"; Layout.fillWidth: true }
            ListBox {
                id: list
                spacing: Theme.step
                endPadding: Theme.edge
                emptyIcon: "search_off"
                emptyKey: "TXT_PANEL_JOIN_LEAGUE_EMPTY"
                spins: false
            }
        }
    }
}
