import QtQuick
import Kestrova.Ui

// The centred card of a dialog, as high as the column layout of its children. What does not fit scrolls.
Card {
    id: root

    default property alias items: scroll.items
    property alias spacing: scroll.spacing
    property real padding: Theme.edge
    // The parent for what C++ adds.
    readonly property alias column: scroll.column

    anchors.centerIn: parent
    width: 912
    implicitHeight: Math.min(scroll.contentSize, root.parent && root.parent.height > 0 ? root.parent.height - 2 * Theme.edge : Infinity)
    radius: Theme.radiusLarge
    color: Theme.raised

    InputBlocker {}
    ScrollColumn {
        id: scroll
        anchors.fill: parent
        sidePadding: root.padding
        startPadding: root.padding + Theme.step
        endPadding: root.padding
        scrollEnabled: scroll.contentSize > root.height + 1
    }
}
