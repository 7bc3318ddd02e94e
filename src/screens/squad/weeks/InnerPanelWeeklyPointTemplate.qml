import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Squad

// The total and the badges stand on the bottom bar; a tap on them slides the split up over the pitch.
InnerPanelWeeklyPoint {
    id: root

    property bool expanded: false
    property real slide: root.expanded ? 1 : 0

    txtTotalPoint: total
    txtTacticsPoint: squad.figure
    txtCaptainPoint: captain.figure
    txtTacticsUpdatePoint: saving.figure
    txtNoCardsPoint: noCards.figure
    txtCoachPoint: coach.figure
    txtProtectionPoint: protection.figure
    txtCaptainName: captain.label
    badgeContent: badges
    anchors.fill: parent

    Behavior on slide { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }

    Scrim { visible: root.slide > 0; opacity: root.slide; onClicked: root.expanded = false }
    Item {
        id: sheet
        y: root.height - summary.height - root.slide * (split.height + Theme.padding)
        width: root.width
        height: root.height - sheet.y

        InputBlocker {}
        Card {
            anchors { fill: parent; bottomMargin: -Theme.radiusLarge }
            radius: root.slide * Theme.radiusLarge
        }
        Button {
            id: summary
            width: sheet.width
            height: Theme.buttonHeight + 2 * Theme.gap
            textKey: "TXT_CREATE_TEAM_POINTS_DETAILS"
            interactable: root.hasPoints
            opacity: summary.pressed ? 0.7 : 1
            onClicked: root.expanded = !root.expanded

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.edge; rightMargin: Theme.padding }
                spacing: Theme.gap

                IconDisc {
                    size: 108
                    opacity: root.hasPoints ? 1 : 0
                    icon: root.mainSquad ? "star" : "star_outline"
                    tone: root.mainSquad ? Theme.gold : Theme.muted
                }
                ColumnLayout {
                    spacing: 0
                    Caption { textKey: "TXT_CREATE_TEAM_POINTS_TOTAL"; shrink: true; Layout.fillWidth: true }
                    Figure { id: total; text: "–"; color: Theme.action; shrink: true; Layout.fillWidth: true }
                }
                Row { id: badges; spacing: Theme.step / 2 }
                Icon { name: "expand_less"; size: 72; color: root.hasPoints ? Theme.text : Theme.disabled; rotation: 180 * root.slide }
            }
        }
        ColumnLayout {
            id: split
            x: Theme.edge
            y: summary.height
            width: sheet.width - 2 * Theme.edge
            visible: root.slide > 0
            spacing: 0

            PointLine { id: squad; icon: "groups"; label.textKey: "TXT_CREATE_TEAM_POINTS_SQUAD" }
            // The squad's points hold the coach's, which the total counts once.
            PointLine { id: coach; icon: "sports"; isShareOfAbove: true; label.textKey: "TXT_CREATE_TEAM_POINTS_COACH" }
            // Two captains' names share the line, so they shrink before they elide.
            PointLine { id: captain; icon: root.secondCaptain ? "how_to_reg" : "military_tech"; ink: Theme.gold; label.shrink: true }
            PointLine { id: saving; icon: "update"; label.textKey: "TXT_CREATE_TEAM_POINTS_UPDATE" }
            PointLine { id: noCards; icon: "thumb_up"; label.textKey: "TXT_CREATE_TEAM_POINTS_NO_CARDS" }
            PointLine { id: protection; icon: "verified_user"; label.textKey: "TXT_CREATE_TEAM_POINTS_PROTECTION" }
        }
    }
}
