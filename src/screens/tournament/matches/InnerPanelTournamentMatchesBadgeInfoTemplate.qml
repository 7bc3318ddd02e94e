import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Tournament

// The week's sum: matches won of the week's, and the dare badge that slides out beneath when the user holds it.
InnerPanelTournamentMatchesBadgeInfo {
    id: root

    txtNumberOfSuccessfullMatches: won
    txtTotalMatch: total
    imgBadgeLogo: logo
    txtBadgeTitle: badgeTitle
    txtBadgeName: badgeName
    arrowImg: arrow
    panelSlideAction: drawer
    txtDareBadge: badgeName
    implicitHeight: summary.height + drawerCard.height + Theme.step
    clip: true

    PanelSlideAction {
        id: drawer

        dragArea: drag
        arrow: arrow
        width: root.width
        height: drawerCard.height
        defaultPos: summary.height - drawerCard.height
        targetPos: summary.height + Theme.step

        DragArea { id: drag; anchors.fill: parent }
        Card {
            id: drawerCard
            width: parent.width
            height: 168
            color: Theme.raised

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                spacing: Theme.gap

                Picture { id: logo; art: "dare-badge"; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Caption { id: badgeTitle; textKey: "TXT_PANEL_TOURNAMENT_BADGE_WON"; Layout.fillWidth: true; shrink: true }
                    Strong { id: badgeName; color: Theme.gold; Layout.fillWidth: true; shrink: true }
                }
                Icon { id: arrow; name: "chevron_right"; size: 60; color: Theme.muted }
            }
        }
    }
    Card {
        id: summary
        width: root.width
        height: 168
        color: Theme.surface

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.step

            Icon { name: "emoji_events"; size: 72; color: Theme.gold }
            Body { textKey: "TXT_PANEL_TOURNAMENT_WON_MATCHES"; Layout.fillWidth: true; shrink: true }
            Figure { id: won; color: Theme.action }
            Heading { text: "/"; color: Theme.muted }
            Heading { id: total; color: Theme.muted }
        }
    }
}
