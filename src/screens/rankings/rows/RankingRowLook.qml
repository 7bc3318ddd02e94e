import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The look of a user's row in a ranking: place, emblem, team name and points, on a gold ground for a legend. The
// whole row is the button.
Button {
    id: tap

    property int rank: 0
    property bool legend: false
    readonly property alias place: place
    readonly property alias name: name
    readonly property alias points: points
    readonly property alias emblem: emblem

    anchors.fill: parent
    textKey: "TXT_RANKING_OPEN_TEAM"
    scale: tap.pressed ? 0.98 : 1

    RankingFrame { id: frame; rank: tap.rank; color: tap.legend ? Theme.alpha(Theme.gold, 0.12) : Theme.surface }
    Strong { id: place; x: Theme.step; width: 120; height: tap.height; color: frame.medal; horizontalAlignment: Text.AlignHCenter; shrink: true }
    RankingEmblem { id: emblem; width: 96; height: 96; anchors { left: place.right; leftMargin: Theme.step; verticalCenter: parent.verticalCenter } }
    Icon { id: star; x: name.x; y: Theme.step; size: 34; name: "star"; color: Theme.gold; visible: tap.legend }
    Body { id: name; height: tap.height; shrink: true; font.weight: Font.DemiBold; anchors { left: emblem.right; leftMargin: Theme.gap; right: points.left; rightMargin: Theme.gap } }
    Strong { id: points; anchors.right: parent.right; anchors.rightMargin: Theme.padding; width: 180; height: tap.height; horizontalAlignment: Text.AlignRight; color: Theme.action }
}
