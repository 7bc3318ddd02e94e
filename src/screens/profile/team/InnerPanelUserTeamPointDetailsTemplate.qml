import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// The weeks as bars, and the chosen week in figures.
InnerPanelUserTeamPointDetails {
    id: root

    txtSeasonTitle: season.title
    txtOverallRanking: season.figure
    txtCurrentWeekRankingTitle: ranking.title
    txtWeeklyRanking: ranking.figure
    txtCurrentWeekBadgeTitle: badges.title
    txtTotalBadgePoint: badges.figure
    txtCurrentWeekPointTitle: total.title
    txtTotalPoint: total.figure
    btnDetails: card.details
    btnDetailsSelf: card.self
    contentPanel: cells
    scRect: strip
    implicitHeight: card.implicitHeight

    ProfileCard {
        id: card
        width: root.width
        titleKey: "TXT_PANEL_PROFILE_CARD_POINTS"

        RowLayout {
            Layout.fillWidth: true
            visible: root.mine
            spacing: Theme.step

            Body { Layout.fillWidth: true; textKey: "TXT_PANEL_PROFILE_LAST_WEEK_POINT"; color: Theme.muted; shrink: true }
            PointCalculationControllerTemplate { Layout.preferredWidth: 200; Layout.preferredHeight: 64 }
        }
        ScrollView {
            id: strip
            Layout.fillWidth: true
            Layout.preferredHeight: 252
            horizontal: true

            Row { id: cells; spacing: Theme.step }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap
            opacity: root.shown ? 1 : 0

            ProfileFigure { id: ranking }
            ProfileFigure { id: badges }
            ProfileFigure { id: total; ink: Theme.action }
            ProfileFigure { id: season; ink: Theme.gold }
        }
    }
}
