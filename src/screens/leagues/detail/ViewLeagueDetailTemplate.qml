import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings
import Kestrova.Screens.Leagues

// A member's row: the place, the emblem, the team's name and its points, and in selection mode a tick at the end.
ViewLeagueDetail {
    id: root

    txtUserRanking: place
    txtTeamName: name
    txtUserPoint: points
    imgArmaBack: emblem.back
    imgArmaFront: emblem.front
    imgArma: emblem.icon
    userRankingButton: tap
    toggleSelect: tick
    width: parent ? parent.width : 0
    height: 144

    Button {
        id: tap
        anchors.fill: parent
        textKey: "TXT_PANEL_LEAGUE_DETAIL_OPEN_TEAM"
        scale: tap.pressed ? 0.98 : 1

        RankingFrame { id: frame; rank: root.userRanking; color: root.legend ? Theme.alpha(Theme.gold, 0.12) : Theme.surface }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.padding }
            spacing: Theme.gap

            Strong { id: place; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.preferredWidth: 96 }
            RankingEmblem { id: emblem; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            Icon { name: "star"; size: 34; color: Theme.gold; visible: root.legend }
            Body { id: name; shrink: true; font.weight: Font.DemiBold; Layout.fillWidth: true }
            Strong { id: points; color: Theme.action; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 180 }
            // Holds the tick's room on every row while members are chosen, the owner's own included.
            Item {
                visible: root.selecting
                Layout.preferredWidth: tick.implicitWidth
                Layout.preferredHeight: tick.implicitHeight

                CheckBox { id: tick; anchors.centerIn: parent; visible: false }
            }
        }
    }
}
