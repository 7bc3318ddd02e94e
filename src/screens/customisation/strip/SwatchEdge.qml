import QtQuick
import Kestrova.Ui

// A light rim around a colour swatch, so that black and navy read against the dark ground as well as white does.
Rectangle {
    anchors.centerIn: parent
    width: Math.min(parent.width, parent.height) * 112 / 120
    height: width
    radius: width / 2
    color: Theme.clear
    border.color: Theme.alpha(Theme.muted, 0.6)
    border.width: Theme.stroke / 2
}
