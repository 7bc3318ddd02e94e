import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The look of a wizard's cell: a picture on a tile, ringed while it is chosen.
Item {
    id: look

    property alias button: button
    property alias mark: mark
    property alias picture: picture
    property real inset: Theme.gap

    Button {
        id: button
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.step / 2
            radius: Theme.radiusSmall
            color: button.pressed ? Theme.pressed(Theme.raised) : Theme.raised
        }
        Picture { id: picture; anchors.fill: parent; anchors.margins: look.inset }
    }
    Rectangle {
        id: mark
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.clear
        border.color: Theme.action
        border.width: Theme.stroke
    }
}
