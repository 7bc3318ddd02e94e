import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerList

PanelPlayerSelection {
    id: root

    coversHost: true
    navbarTop: top
    filterBar: filters
    selectedPlayerRow: current
    scroller: list

    Backdrop {}
    NavbarTopPlayerSelection {
        id: top
        btnClose: header.backButton
        ifSearch: search
        width: root.width
        height: search.y + search.height

        Item {
            width: top.width
            height: Theme.headerHeight

            HeaderBar { id: header; title: top.positionTitle; infoButton.visible: false }
        }
        SearchField {
            id: search
            x: Theme.edge
            y: Theme.headerHeight
            width: top.width - 2 * Theme.edge - Theme.touch - Theme.gap
            placeholderKey: root.coachList ? "TXT_PLAYER_SELECTION_SEARCH_COACH" : "TXT_PLAYER_SELECTION_SEARCH"
        }
    }
    ColumnLayout {
        anchors { fill: parent; topMargin: search.y; leftMargin: Theme.edge; rightMargin: Theme.edge }
        spacing: Theme.step

        FilterBarLook {
            id: filters
            // Two rows of the list stay in view.
            maximumPanelHeight: root.height - 930 - (current.visible ? current.height : 0)
            Layout.fillWidth: true
        }
        ListColumnHeads {
            sortKey: root.sortKey
            subjectKey: root.coachList ? "TXT_MANAGER" : "TXT_PLAYER_SELECTION_COLUMN_PLAYER"
            weekly: root.isWeeklySortSelected
            Layout.fillWidth: true
            Layout.topMargin: Theme.step
        }
        ViewFilteredPlayerTemplate {
            id: current
            visible: false
            enabled: false
            outgoing: true
            inList: false
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.rowHeight
            Layout.bottomMargin: Theme.step
        }
        ListBox {
            id: list
            // Its pages are awaited under the connection's loading overlay.
            spins: false
            endPadding: Theme.edge
            emptyIcon: root.failed ? "cloud_off" : "person_search"
            emptyKey: root.failed ? "ServerError" : "TXT_PLAYER_SELECTION_EMPTY"
        }
    }
}
