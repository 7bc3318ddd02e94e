pragma ComponentBehavior: Bound

import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

// A footballer's card: the face with his statuses and armband, in the area that takes the finger.
DragArea {
    id: root

    required property ViewPlayer card
    readonly property alias face: face
    readonly property alias statuses: statuses

    width: face.implicitWidth
    height: face.implicitHeight
    scale: root.card.targeted ? 1.1 : 1
    Accessible.role: Accessible.Button
    Accessible.name: root.card.accessibleName

    Behavior on scale { NumberAnimation { duration: Theme.quick / 2 } }

    ButtonFX { target: face; isOpen: root.card.pressable }
    // Only the copy under the finger is lifted.
    Repeater {
        model: root.card.lifted ? 1 : 0

        Rectangle {
            anchors { fill: root; margins: -Theme.step }
            radius: Theme.radius
            color: Theme.alpha(Theme.raised, 0.92)
            border { width: Theme.stroke; color: Theme.text }
        }
    }
    CardFace {
        id: face
        anchors.fill: parent
        card: root.card

        Item { id: statuses; x: (face.width - width) / 2; y: 6; width: 180; height: 52 }
        // Two cards at most wear an armband.
        Repeater {
            model: root.card.armband !== ViewPlayer.NoArmband ? 1 : 0

            Badge {
                readonly property bool isCaptain: root.card.armband === ViewPlayer.Captain

                x: statuses.x + statuses.width - width
                y: root.card.substituted ? 60 : 6
                width: 52
                height: 52
                ground: isCaptain ? Theme.gold : Theme.silver
                textKey: isCaptain ? "TXT_PITCH_CAPTAIN_MARK" : "TXT_PITCH_SECOND_CAPTAIN_MARK"
                font.pixelSize: Theme.smallSize
            }
        }
    }
}
