import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A round badge as high as its parent.
IconHierarchy {
    id: root

    property alias art: picture.art

    width: height
    height: parent.height
    visible: false

    Picture {
        id: picture
        anchors.fill: parent
        transform: Scale {
            origin.x: root.width / 2
            xScale: Math.cos(root.turn * Math.PI / 180)
        }
    }
}
