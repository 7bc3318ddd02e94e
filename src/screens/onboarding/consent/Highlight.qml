import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// An icon and a line about what the game offers.
RowLayout {
    property alias icon: disc.icon
    property alias tone: disc.tone
    property alias textKey: line.textKey

    spacing: Theme.gap

    IconDisc { id: disc; size: Theme.chipHeight + Theme.step }
    Body { id: line; wrap: true; Layout.fillWidth: true }
}
