import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A hidden text, with an eye that shows it.
TextField {
    id: root

    password: !eye.isOn
    rightPadding: Theme.touch

    Toggle {
        id: eye
        anchors.right: parent.right
        width: Theme.touch
        height: root.height
        textKey: "TXT_KIT_SHOW_PASSWORD"

        Icon {
            anchors.centerIn: parent
            name: eye.isOn ? "visibility_off" : "visibility"
            size: 54
            color: eye.pressed ? Theme.text : Theme.muted
        }
    }
}
