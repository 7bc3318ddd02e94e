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
    // It grows with the drawer, so that what follows makes room for the badge and closes up behind it.
    implicitHeight: Math.max(summary.height, drawer.y + drawer.height)
    clip: true

    PanelSlideAction {
        id: drawer

        dragArea: drag
        arrow: arrow
        width: root.width
        height: drawerCard.height
        // Folded, the handle stays in sight beneath the sum, so that a tap brings the badge back.
        defaultPos: summary.height - drawerCard.height + (arrow.visible ? handle.height : 0)
        targetPos: summary.height + Theme.step

        DragArea { id: drag; anchors.fill: parent }
        Card {
            id: drawerCard
            width: parent.width
            height: badgeRow.height + handle.height
            color: Theme.raised

            RowLayout {
                id: badgeRow
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.padding; rightMargin: Theme.padding }
                height: 168
                spacing: Theme.gap

                Picture { id: logo; art: "dare-badge"; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Caption { id: badgeTitle; textKey: "TXT_PANEL_TOURNAMENT_BADGE_WON"; Layout.fillWidth: true; shrink: true }
                    Strong { id: badgeName; color: Theme.gold; Layout.fillWidth: true; shrink: true }
                }
            }
            Item {
                id: handle
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 72

                // Drawn pointing left, so that folded it points down, where the drawer opens, and open it points up.
                Icon { id: arrow; anchors.centerIn: parent; name: "chevron_left"; size: 60; color: Theme.muted }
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
