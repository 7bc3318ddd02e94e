pragma ComponentBehavior: Bound

import QtQuick
import Kestrova.Ui

// Paper that is thrown up from this point and falls, as `progress` runs from 0 to 1.
Item {
    id: root

    property real progress: 0

    visible: root.progress > 0 && root.progress < 1
    opacity: Math.min(1, 4 * (1 - root.progress))

    Repeater {
        model: 48

        Rectangle {
            id: piece

            required property int index
            // The golden angle spreads the pieces evenly.
            readonly property real angle: piece.index * 2.4
            readonly property real reach: (140 + piece.index * piece.index * 97 % 331) * (1 - Math.pow(1 - root.progress, 5))

            x: Math.cos(piece.angle) * piece.reach
            y: Math.sin(piece.angle) * piece.reach + 560 * root.progress * root.progress
            // Gone before it reaches the words under the prize.
            opacity: Math.max(0, Math.min(1, (220 - piece.y) / 120))
            width: 14 + piece.index % 3 * 6
            height: 30
            radius: 4
            rotation: piece.index * 37 + root.progress * (piece.index % 2 ? 720 : -540)
            color: [Theme.gold, Theme.action, Theme.info, Theme.danger, Theme.text][piece.index % 5]
        }
    }
}
