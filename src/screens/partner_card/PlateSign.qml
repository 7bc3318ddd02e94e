import QtQuick
import Kestrova.Ui

// A licence plate: the country strip and the plate's text.
Card {
    id: root

    readonly property alias label: plateText

    implicitWidth: strip.width + plateText.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.chipHeight
    radius: Theme.radiusSmall / 2
    color: Theme.text
    border.width: Theme.stroke
    border.color: Theme.night

    Rectangle {
        id: strip
        width: Theme.edge
        height: parent.height
        radius: root.radius
        color: Theme.info

        Small { anchors.centerIn: parent; text: "TR"; color: Theme.text }
    }
    Heading { id: plateText; x: strip.width + Theme.gap; anchors.verticalCenter: parent.verticalCenter; color: Theme.night }
}
