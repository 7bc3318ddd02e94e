import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A night sky under two floodlights, in one colour. It fades in over the looks below it.
Rectangle {
    id: look
    property color tone
    property real strength
    property bool shown: true

    anchors.fill: parent
    color: Theme.night
    opacity: look.shown ? 1 : 0
    visible: look.opacity > 0
    Behavior on opacity { NumberAnimation { duration: 3 * Theme.quick } }

    Picture { width: look.width; height: look.width; art: "background-floodlights"; tint: look.tone; opacity: look.strength }
}
