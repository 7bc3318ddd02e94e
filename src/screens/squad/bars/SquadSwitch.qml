import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// One button that names both squads. Its mark slides under the one on the pitch.
Button {
    id: root

    property int index: 0
    readonly property real inset: 8
    readonly property real half: root.width / 2 - root.inset

    width: 400
    height: 100
    textKey: "TXT_CREATE_TEAM_SWITCH_SQUAD"

    component Name: Small {
        horizontalAlignment: Text.AlignHCenter
        shrink: true
        font.pixelSize: Theme.captionSize
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }

    Card { anchors.fill: parent; radius: root.height / 2; color: root.pressed ? Theme.pressed(Theme.surface) : Theme.surface }
    Rectangle {
        x: root.inset + root.index * root.half
        y: root.inset
        width: root.half
        height: root.height - 2 * root.inset
        radius: height / 2
        color: root.interactable ? Theme.line : Theme.raised
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }
    Name {
        x: root.inset
        width: root.half
        height: root.height
        textKey: "TXT_CREATE_TEAM_FIRST_SQUAD"
        opacity: root.index === 0 ? 1 : 0.5
    }
    Name {
        x: root.inset + root.half
        width: root.half
        height: root.height
        textKey: "TXT_CREATE_TEAM_SECOND_SQUAD"
        opacity: root.index === 0 ? 0.5 : 1
    }
}
