import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Home

// One button of the bottom bar: an icon over its name.
NavbarButton {
    id: root

    required property Item highlight
    property alias icon: symbol.name
    property alias textKey: tap.textKey
    readonly property bool lit: Math.abs(root.highlight.x - root.x) < root.width / 2

    btn: tap
    width: root.highlight.width
    height: Theme.navbarHeight
    y: Theme.stroke
    deselectedPositionY: Theme.stroke
    selectedPositionY: 0

    Button {
        id: tap
        anchors.fill: parent

        Icon {
            id: symbol
            y: 24
            width: root.width
            height: 96
            size: 64
            scale: tap.pressed ? 0.88 : 1
            color: root.lit ? Theme.night : tap.pressed ? Theme.text : Theme.muted
        }
        Small {
            y: root.height - root.textPosition - height / 2 - Theme.step
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: tap.text
            shrink: true
            color: Theme.muted
        }
        Small {
            y: root.height - 46 - height / 2
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: tap.text
            shrink: true
            font.weight: Font.Bold
            opacity: tap.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
    }
}
