import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A chip that a tap switches on and off.
Toggle {
    id: root

    property alias color: face.restColor
    property alias accent: face.chosenColor

    implicitWidth: face.implicitWidth
    implicitHeight: Theme.chipHeight

    ChoiceFace { id: face; button: root }
}
