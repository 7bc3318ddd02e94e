pragma ComponentBehavior: Bound

import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Pitch

// The grass with the rows of the eleven, the coach's corner and the formation's name.
Rectangle {
    id: root

    required property PanelFormation pitch
    // The rows space their cards by their own width.
    property real rowWidth: root.width
    readonly property real inset: 18
    readonly property real rowHeight: (root.height - Theme.padding) / 4
    readonly property real cardHeight: root.pitch.showsPoints ? 196 : 232

    component Marking: Rectangle {
        color: Theme.clear
        border { width: Theme.stroke; color: Qt.tint(Theme.grass, Theme.alpha(Theme.text, 0.3)) }
    }

    radius: Theme.radius
    color: Theme.grass

    Repeater {
        model: 4
        Rectangle {
            required property int index

            y: (2 * index + 1) * height
            width: root.width
            height: root.height / 9
            color: Theme.grassDark
        }
    }
    Item {
        anchors { fill: parent; margins: root.inset }
        clip: true

        Marking { anchors.fill: parent }
        Marking { x: (parent.width - width) / 2; y: -height / 2; width: parent.width * 0.3; height: width; radius: width / 2 }
        Marking { id: box; x: (parent.width - width) / 2; y: parent.height - height; width: parent.width * 0.52; height: root.rowHeight * 0.85 }
        Marking { x: (parent.width - width) / 2; y: parent.height - height; width: parent.width * 0.28; height: box.height * 0.38 }
    }

    Item {
        x: (root.width - root.rowWidth) / 2
        y: Theme.step
        width: root.rowWidth

        PositionField { type: PositionField.Forward; width: parent.width; height: root.rowHeight }
        PositionField { type: PositionField.Midfielder; y: root.rowHeight; width: parent.width; height: root.rowHeight }
        PositionField { type: PositionField.Defender; y: 2 * root.rowHeight; width: parent.width; height: root.rowHeight }
        PositionField { id: goal; type: PositionField.Goalkeeper; y: 3 * root.rowHeight; width: parent.width; height: root.rowHeight }
    }
    PositionField {
        type: PositionField.Coach
        x: root.inset
        y: goal.y + Theme.step
        width: box.x
        height: root.rowHeight
    }

    Rectangle {
        anchors.fill: parent
        visible: root.pitch.squadMissing
        radius: root.radius
        color: Theme.alpha(Theme.night, 0.6)

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            IconDisc { anchors.horizontalCenter: parent.horizontalCenter; icon: "groups"; tone: Theme.text }
            DialogText {
                width: root.width * 0.7
                color: Theme.text
                textKey: !root.pitch.ownSquad ? "TXT_PITCH_NO_SQUAD_OTHER"
                       : root.pitch.showsPoints ? "TXT_PITCH_NO_SQUAD_MINE" : "TXT_PITCH_NO_SQUAD_YET"
            }
        }
    }
    Heading {
        x: root.width - root.inset - width
        y: root.height - root.inset - Theme.gap - height
        width: box.x
        horizontalAlignment: Text.AlignHCenter
        text: root.pitch.formationName
        color: Theme.alpha(Theme.text, root.pitch.squadMissing ? 0.2 : 0.6)

        Behavior on color { ColorAnimation { duration: 1000 } }
    }
}
