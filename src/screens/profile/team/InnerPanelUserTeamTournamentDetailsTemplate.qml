import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

InnerPanelUserTeamTournamentDetails {
    id: root

    txtTotalPoint: matches.figure
    txtTotalBadgePoint: badges.figure
    txtWinRate: rate.figure
    implicitHeight: card.implicitHeight

    ColumnCard {
        id: card
        width: root.width

        Strong { Layout.fillWidth: true; textKey: "TXT_PANEL_PROFILE_CARD_TOURNAMENT" }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ProfileFigure { id: matches; titleKey: "TXT_PANEL_PROFILE_TOURNAMENT_MATCHES" }
            ProfileFigure { id: badges; titleKey: "TXT_PANEL_PROFILE_TOURNAMENT_BADGE_POINTS" }
            ProfileFigure { id: rate; titleKey: "TXT_PANEL_PROFILE_TOURNAMENT_WIN_RATE"; ink: Theme.action }
        }
    }
}
