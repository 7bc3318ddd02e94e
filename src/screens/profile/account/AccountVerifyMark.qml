import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// Whether an address is verified; while it is not, a tap asks for a code.
Button {
    id: root

    property bool verified: false

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    textKey: root.verified ? "TXT_ACCOUNT_VERIFIED" : "TXT_ACCOUNT_VERIFY"

    Icon {
        anchors.centerIn: parent
        name: root.verified ? "verified" : "error"
        size: 60
        color: root.verified ? Theme.action : Theme.gold
        scale: root.pressed ? 0.9 : 1
    }
}
