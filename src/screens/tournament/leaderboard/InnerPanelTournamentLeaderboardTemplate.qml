import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile
import Kestrova.Screens.Tournament

// A tournament's weeks, the user's own place, and the ranked users with the sponsor's banners between them.
InnerPanelTournamentLeaderboard {
    id: root

    leaderboardContent: list.column
    leaderboardScroll: list
    startWeekText: start.label
    endWeekText: end.label
    panelUserDetail: own

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Pill { id: start; icon: "flag"; ink: Theme.action; color: Theme.raised }
            Item { Layout.fillWidth: true }
            Pill { id: end; icon: "sports_score"; ink: Theme.gold; color: Theme.raised }
        }
        InnerPanelTournamentUserDetail {
            id: own

            userRankingText: ownPlace
            userNameText: ownName
            userPoint: ownPoints
            userBadgeCount: ownBadges
            userArma: ownCrest
            Layout.fillWidth: true
            Layout.preferredHeight: 168

            Card { anchors.fill: parent; color: Theme.raised; border.color: Theme.action; border.width: Theme.stroke }
            Strong { id: ownPlace; x: Theme.padding; width: 120; height: parent.height; color: Theme.action; shrink: true }
            ProfileEmblemTemplate { id: ownCrest; x: 156; y: (parent.height - height) / 2; width: 108; height: 108 }
            Body { id: ownName; x: 288; y: Theme.gap; width: ownPoints.x - x - Theme.gap; shrink: true; font.weight: Font.DemiBold }
            Row {
                anchors.left: ownName.left
                anchors.top: ownName.bottom
                spacing: Theme.step

                Picture { width: 40; height: 40; art: "dare-badge" }
                Caption { id: ownBadges; height: 40 }
            }
            Strong { id: ownPoints; anchors.right: parent.right; anchors.rightMargin: Theme.padding; width: 180; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.action }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollColumn {
                id: list
                anchors.fill: parent
                spacing: Theme.step
                endPadding: Theme.gap
            }
            EmptyState { anchors.centerIn: parent; visible: root.empty && !root.loading; icon: "leaderboard"; textKey: "TXT_PANEL_TOURNAMENT_LEADERBOARD_EMPTY" }
        }
    }
}
