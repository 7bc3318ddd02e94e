import QtQuick
import Kestrova.Engine
import Kestrova.Ui

ViewDropdownCreateTeamOption {
    id: root
    btn: button
    implicitWidth: 200
    implicitHeight: Theme.touch

    Button {
        id: button
        anchors.fill: parent
        text: root.text

        Rectangle {
            id: face
            readonly property color ground: button.selected ? Theme.action : Theme.surface

            anchors { fill: parent; margins: Theme.step - 2 }
            radius: Theme.radius
            color: button.pressed ? Theme.pressed(face.ground) : face.ground
            Behavior on color { ColorAnimation { duration: Theme.quick } }

            Column {
                anchors.centerIn: parent
                width: face.width - Theme.step

                Small {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    shrink: true
                    text: root.text
                    color: button.selected ? Theme.night : Theme.text
                }
                Small {
                    width: parent.width
                    visible: root.pointText !== ""
                    horizontalAlignment: Text.AlignHCenter
                    shrink: true
                    text: root.pointText
                    font.weight: Font.Normal
                    color: button.selected ? Theme.night : Theme.muted
                }
            }
        }
    }
}
