import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// Progress around a circle, clockwise from the top.
Progress {
    id: root

    implicitWidth: 160
    implicitHeight: 160

    Picture { anchors.fill: parent; art: "kit-ring"; tint: root.trackColor }
    Picture { anchors.fill: parent; art: "kit-ring"; tint: root.color; fill: root.value; fillMethod: Picture.Radial }
}
