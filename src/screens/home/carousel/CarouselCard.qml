import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home

// One button of the carousel: its icon over its name, lit in the middle.
BtnPanelHomeMidElement {
    id: root

    property alias icon: symbol.name
    property alias textKey: tap.textKey
    property color tone: Theme.action
    readonly property bool lit: root.pictureIndex === 1

    btn: tap
    img: face

    Button {
        id: tap
        anchors.fill: parent

        Card {
            id: face

            readonly property color ground: root.lit ? Theme.raised : Theme.surface

            anchors.fill: parent
            color: tap.pressed ? Theme.pressed(face.ground) : face.ground
            border.width: root.lit ? Theme.stroke : 0
            border.color: root.tone

            Icon {
                id: symbol
                width: root.width
                height: root.height * 0.72
                size: Math.round(root.fontSize * 2.6)
                color: root.lit ? root.tone : Theme.muted
            }
        }
        Small {
            x: Theme.step
            y: root.height * 0.6
            width: root.width - 2 * Theme.step
            height: root.height * 0.3
            horizontalAlignment: Text.AlignHCenter
            text: tap.text
            shrink: true
            color: root.lit ? Theme.text : Theme.muted
            font.pixelSize: Math.round(root.fontSize)
        }
    }
}
