import QtQuick
import Kestrova.Ui

PanelLoading {
    id: root

    txtDescription: description

    InputBlocker {}

    Rectangle {
        id: veil

        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.6)
        opacity: 0

        // Most answers come at once, and would only make the veil flicker.
        SequentialAnimation {
            running: root.visible

            PropertyAction { target: veil; property: "opacity"; value: 0 }
            PauseAnimation { duration: 300 }
            NumberAnimation { target: veil; property: "opacity"; to: 1; duration: Theme.quick }
        }

        Card {
            id: card

            anchors.centerIn: parent
            width: 216
            height: 216
            radius: Theme.radiusLarge
            color: Theme.raised

            Spinner { anchors.centerIn: parent }
        }

        Body {
            id: description

            anchors { top: card.bottom; left: parent.left; right: parent.right; margins: Theme.edge }
            horizontalAlignment: Text.AlignHCenter
            wrap: true
        }
    }
}
