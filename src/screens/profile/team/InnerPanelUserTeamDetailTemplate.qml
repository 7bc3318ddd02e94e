import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The cards of the team-detail tab, one under the other.
InnerPanelUserTeamDetail {
    id: root

    readonly property alias armaCard: crestCard
    readonly property alias stadiumCard: stadiumCard

    ScrollColumn {
        anchors.fill: parent
        sidePadding: 0
        spacing: Theme.gap

        InnerPanelUserTeamPointDetailsTemplate { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            InnerPanelUserTeamSummaryDetailUniformTemplate { id: crestCard; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            InnerPanelUserTeamSummaryDetailStadiumTemplate { id: stadiumCard; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
        InnerPanelUserTeamDetailBadgesTemplate { Layout.fillWidth: true }
        InnerPanelUserTeamTournamentDetailsTemplate { Layout.fillWidth: true }
        InnerPanelUserTeamDetailBudgetTemplate { Layout.fillWidth: true }
    }
}
