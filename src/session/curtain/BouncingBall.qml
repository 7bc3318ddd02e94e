import QtQuick
import Kestrova.Engine

// A ball that bounces on the point where this item is.
Item {
    id: root

    property bool playing
    property real lift

    Picture {
        anchors.centerIn: parent
        width: 132
        height: 36
        art: "curtain-ball-shadow"
        scale: 1 - root.lift / 2
        opacity: 1 - root.lift / 2
    }

    Picture {
        x: -width / 2
        y: -height - root.lift * 150
        width: 108
        height: 108
        art: "curtain-ball"

        NumberAnimation on rotation {
            running: root.visible
            paused: running && !root.playing
            from: 0
            to: 360
            duration: 2400
            loops: Animation.Infinite
        }
    }

    SequentialAnimation on lift {
        running: root.playing
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { from: 0; to: 1; duration: 400; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 400; easing.type: Easing.InQuad }
    }
}
