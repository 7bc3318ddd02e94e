import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings

ViewUserRankingDetail {
    id: root

    txtUserRanking: place
    txtTeamName: name
    txtUserPoint: points
    imgArmaBack: emblem.back
    imgArmaFront: emblem.front
    imgArma: emblem.icon
    userRankingButton: tap
    width: parent ? parent.width : 0
    height: 144

    Button {
        id: tap
        anchors.fill: parent
        textKey: "TXT_RANKING_OPEN_TEAM"
        scale: tap.pressed ? 0.98 : 1

        RankingFrame { id: frame; rank: root.userRanking; color: root.legend ? Theme.alpha(Theme.gold, 0.12) : Theme.surface }
        Strong { id: place; x: Theme.step; width: 120; height: root.height; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true }
        RankingEmblem { id: emblem; width: 96; height: 96; anchors { left: place.right; leftMargin: Theme.step; verticalCenter: parent.verticalCenter } }
        Icon { id: star; x: name.x; y: Theme.step; size: 34; name: "star"; color: Theme.gold; visible: root.legend }
        Body { id: name; height: root.height; shrink: true; font.weight: Font.DemiBold; anchors { left: emblem.right; leftMargin: Theme.gap; right: points.left; rightMargin: Theme.gap } }
        Strong { id: points; anchors.right: parent.right; anchors.rightMargin: Theme.padding; width: 180; height: root.height; horizontalAlignment: Text.AlignRight; color: Theme.action }
    }
}
