import QtQuick
import Kestrova.Ui

// A button of the squad screen's bars: an icon over a short caption.
CardButton {
    id: root

    property color ink: Theme.text
    readonly property alias caption: label

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: root.height / 2 - 52; name: root.icon; size: 56; color: root.ink }
    Small {
        id: label
        x: Theme.step / 2
        y: root.height / 2 + 8
        width: root.width - Theme.step
        horizontalAlignment: Text.AlignHCenter
        shrink: true
    }
}
