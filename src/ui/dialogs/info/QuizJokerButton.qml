import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A quiz joker on a card: its icon until it is given a picture, and its name.
CardButton {
    id: joker
    readonly property alias picture: art

    Layout.fillWidth: true
    Layout.preferredHeight: 264

    IconDisc { id: disc; x: (joker.width - disc.width) / 2; y: Theme.padding; size: 132; icon: joker.icon; tone: joker.interactable ? Theme.gold : Theme.muted }
    Picture { id: art; anchors.fill: disc; grey: !joker.interactable }
    Small {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.step; bottomMargin: Theme.padding }
        horizontalAlignment: Text.AlignHCenter
        shrink: true
        text: joker.text
    }
}
