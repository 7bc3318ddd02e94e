import QtQuick
import Kestrova.Ui

ScrollingTextController {
    id: root
    property alias color: first.color
    property alias font: first.font
    readonly property alias textWidth: first.implicitWidth

    strip: mover
    label: first
    secondLabel: second
    animationType: ScrollingTextController.Continuous
    isSpeedBased: true
    speed: 7
    spacing: Theme.edge
    interval: 1.5
    implicitHeight: first.implicitHeight
    clip: first.implicitWidth > root.width || second.visible

    Item {
        id: mover
        Small { id: first; width: root.still ? Math.min(first.implicitWidth, root.width) : first.implicitWidth; height: root.height }
        Small { id: second; height: root.height; visible: false; color: first.color; font: first.font }
    }
}
