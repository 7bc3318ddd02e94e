import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings
import Kestrova.Screens.Leagues

// A member's row: in selection mode a tick first, then the place, the emblem, the team's name and its points.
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

            CheckBox { id: tick; visible: false }
            Strong { id: place; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true; Layout.preferredWidth: 96 }
            RankingEmblem { id: emblem; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
            Icon { name: "star"; size: 34; color: Theme.gold; visible: root.legend }
            Body { id: name; shrink: true; font.weight: Font.DemiBold; Layout.fillWidth: true }
            Strong { id: points; color: Theme.action; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 180 }
        }
    }
}
