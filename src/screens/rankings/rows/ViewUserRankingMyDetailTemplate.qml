import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Rankings

// The own row: the team's name, then its points and place in figures.
ViewUserRankingMyDetail {
    id: root

    txtUserRanking: hiddenPlace
    txtTeamName: hiddenName
    txtUserPoint: hiddenPoints
    txtUserTeamName: name
    txtUserTeamPoint: points.figure
    txtUserTeamRanking: place.figure
    imgArmaBack: emblem.back
    imgArmaFront: emblem.front
    imgArma: emblem.icon
    iconEndOfTheView: chevron
    userRankingButton: tap
    implicitHeight: 216

    Button {
        id: tap
        anchors.fill: parent
        textKey: "TXT_RANKING_OPEN_MY_TEAM"
        scale: tap.pressed ? 0.98 : 1

        Card {
            anchors.fill: parent
            color: root.legend ? Theme.alpha(Theme.gold, 0.16) : Theme.raised
            border { width: Theme.stroke / 2; color: Theme.action }
        }
        RankingEmblem { id: emblem; width: 132; height: 132; anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter } }
        Caption { id: title; textKey: "TXT_RANKING_MY_TEAM"; anchors { left: emblem.right; leftMargin: Theme.gap; right: place.left; rightMargin: Theme.gap; top: parent.top; topMargin: Theme.gap } }
        Strong { id: name; height: 60; shrink: true; anchors { left: title.left; right: title.right; top: title.bottom } }
        RankingFigure { id: place; anchors.right: points.left; anchors.rightMargin: Theme.gap; titleKey: "TXT_RANKING_PLACE" }
        RankingFigure { id: points; anchors.right: chevron.left; anchors.rightMargin: Theme.step; titleKey: "TXT_RANKING_POINTS"; ink: Theme.action }
        Icon {
            id: chevron
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            color: Theme.muted
            visible: false
        }
    }
    // The base row's texts; the own row shows its figures instead.
    Item {
        visible: false
        Label { id: hiddenPlace }
        Label { id: hiddenName }
        Label { id: hiddenPoints }
    }
}
