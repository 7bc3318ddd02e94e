import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Tournament

// The one-on-one tournament: the leaderboard and the week's matches, on two tabs under the header bar.
PanelTournament {
    id: root

    headerTabs: tabs
    panelLeaderboard: leaderboard
    panelTournamentMatches: matches
    matchContent: matchesArea
    rankingContent: rankingArea
    headerParent: header
    anchors.fill: parent

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        HeaderTabsTemplate {
            id: tabs
            width: parent.width
            titleKeys: ["TXT_PANEL_TOURNAMENT_TAB_LEADERBOARD", "TXT_PANEL_TOURNAMENT_TAB_MATCHES"]
            selectDefaultTab: 1
        }
        Item {
            id: rankingArea
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            visible: false

            InnerPanelTournamentLeaderboardTemplate { id: leaderboard; anchors.fill: parent }
        }
        Item {
            id: matchesArea
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
            visible: false

            InnerPanelTournamentMatchesTemplate { id: matches; anchors.fill: parent }
        }
    }
}
