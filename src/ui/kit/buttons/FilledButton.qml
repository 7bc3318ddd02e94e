import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A caption, with an icon if it has one, on a rounded face of any colour.
Button {
    id: root

    property color color: Theme.line
    property color ink: Theme.inkOn(root.color)
    property color disabledInk: Theme.disabled
    property alias radius: face.radius
    property alias border: face.border
    property alias rich: caption.rich
    property int textSize: Theme.strongSize
    property real padding: Theme.padding
    // The width that shows the whole caption.
    readonly property real fitWidth: caption.implicitWidth + root.iconRoom + 2 * root.padding
    readonly property real iconRoom: root.icon === "" ? 0 : symbol.size + (root.text === "" ? 0 : Theme.step)
    // What a caption that must shrink keeps clear of the edges, on both sides together.
    readonly property real sideRoom: Math.min(2 * root.padding, 2 * Theme.gap)

    implicitWidth: root.fitWidth
    implicitHeight: Theme.buttonHeight

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        scale: root.pressed ? 0.97 : 1
        color: root.pressed ? Theme.pressed(root.color)
             : root.interactable || root.color.a === 0 ? root.color : Theme.alpha(Theme.line, 0.5)

        Icon {
            id: symbol
            x: caption.x - root.iconRoom
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: root.textSize * 1.25
            color: caption.color
        }
        Label {
            id: caption
            x: (root.width - caption.width + root.iconRoom) / 2
            width: Math.min(caption.implicitWidth, root.width - root.iconRoom - root.sideRoom)
            height: root.height
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            shrink: true
            color: root.interactable ? root.ink : root.disabledInk
            font.family: Theme.textFamily
            font.pixelSize: root.textSize
            font.weight: Font.Bold
        }
    }
}
