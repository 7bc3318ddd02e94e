import QtQuick
import Kestrova.Engine

// A gift box. As `lid` runs from 0 to 1 its lid flies off.
Item {
    id: root

    property real lid: 0

    Picture { anchors.fill: parent; art: "popup-box" }
    Picture {
        x: root.lid * root.width * 0.3
        y: -root.lid * root.height * 0.2
        width: root.width
        height: root.height
        art: "popup-box-lid"
        rotation: 24 * root.lid
    }
}
