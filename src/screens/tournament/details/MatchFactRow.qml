import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// One line of the comparison: the home side's value, what it is, the away side's value.
Item {
    id: root

    property alias titleKey: title.textKey
    readonly property alias home: homeValue
    readonly property alias away: awayValue

    Layout.fillWidth: true
    // The rows grow a little into a tall card; what is left lies evenly above and below them.
    Layout.fillHeight: true
    Layout.preferredHeight: Theme.touch
    Layout.maximumHeight: Theme.touch + Theme.padding

    Card { anchors.fill: parent; color: Theme.raised; radius: Theme.radiusSmall }
    Body {
        id: homeValue
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        width: parent.width / 3 - Theme.gap
        height: parent.height
        shrink: true
        font.weight: Font.DemiBold
    }
    Caption { id: title; anchors.centerIn: parent; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter; shrink: true }
    Body {
        id: awayValue
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        width: parent.width / 3 - Theme.gap
        height: parent.height
        horizontalAlignment: Text.AlignRight
        shrink: true
        font.weight: Font.DemiBold
    }
}
