import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Pitch

// A joker of the row under the bench: gold while the squad has it.
JokerButton {
    id: root

    property bool captioned: true
    property color ink: root.selected ? Theme.gold : Theme.muted

    Layout.fillWidth: root.captioned
    Layout.fillHeight: true
    implicitWidth: Theme.chipHeight + Theme.step

    Card {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: root.pressed ? Theme.pressed(Theme.surface) : Theme.surface
        border { width: root.selected ? Theme.stroke : 0; color: Theme.gold }
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.step / 2

        Icon { height: root.height; name: root.icon; size: 44; color: root.ink }
        Small { height: root.height; visible: root.captioned; text: root.text; color: root.ink }
    }
}
