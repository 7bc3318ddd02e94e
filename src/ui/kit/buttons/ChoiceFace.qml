import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The look that chips and segments share.
Rectangle {
    id: face

    required property Button button
    property color restColor: Theme.surface
    property color chosenColor: Theme.action
    readonly property color ground: face.button.selected ? face.chosenColor : face.restColor

    anchors.fill: parent
    implicitWidth: caption.implicitWidth + 60
    radius: face.height / 2
    color: face.button.pressed ? Theme.pressed(face.ground) : face.ground
    // A chosen face stays lit while it takes no tap, as an open tab or tabs that wait out a switch do.
    opacity: face.button.interactable || face.button.selected ? 1 : 0.45

    Small {
        id: caption
        anchors { fill: parent; leftMargin: Theme.step; rightMargin: Theme.step }
        horizontalAlignment: Text.AlignHCenter
        shrink: true
        text: face.button.text
        color: face.button.selected ? Theme.inkOn(face.chosenColor) : Theme.muted
        font.pixelSize: Theme.captionSize
    }
}
