pragma ComponentBehavior: Bound

import QtQuick
import Kestrova.Ui

ScrollingTextController {
    id: root
    property alias color: first.color
    property alias font: first.font
    readonly property alias textWidth: first.implicitWidth

    strip: mover
    label: first
    animationType: ScrollingTextController.Continuous
    isSpeedBased: true
    speed: 7
    spacing: Theme.edge
    interval: 1.5
    implicitHeight: first.implicitHeight
    clip: first.implicitWidth > root.width || root.doubled

    Item {
        id: mover
        Small { id: first; width: root.still ? Math.min(first.implicitWidth, root.width) : first.implicitWidth; height: root.height }
        Repeater {
            model: root.doubled ? 1 : 0

            Small { x: first.implicitWidth + root.spacing; height: root.height; text: first.text; color: first.color; font: first.font }
        }
    }
}
