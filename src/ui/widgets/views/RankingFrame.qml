import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The ground of a ranking row: plain, or in a medal's colour for the first three, with a crown for the first.
Card {
    id: frame
    property int rank: 0
    // Whether the first three get a medal at the row's end.
    property bool endIcon: false
    readonly property bool podium: frame.rank >= 1 && frame.rank <= 3
    // For the row's own figures.
    readonly property color medal: frame.podium ? [Theme.gold, Theme.silver, Theme.bronze][frame.rank - 1] : Theme.muted

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        visible: frame.podium
        radius: frame.radius
        color: Theme.alpha(frame.medal, 0.1)
        border { width: Theme.stroke; color: Theme.alpha(frame.medal, 0.7) }
    }
    Picture { x: Theme.step; y: Theme.step; width: 42; height: 42; rotation: -24; visible: frame.rank === 1; art: "ranking-crown"; tint: Theme.gold }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: frame.podium && frame.endIcon
        name: "military_tech"
        color: frame.medal
    }
}
