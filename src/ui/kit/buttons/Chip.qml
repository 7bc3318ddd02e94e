import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A choice in a strip, lit while its owner keeps it `selected`.
Button {
    id: root

    property alias color: face.restColor
    property alias accent: face.chosenColor

    implicitWidth: face.implicitWidth
    implicitHeight: Theme.chipHeight

    ChoiceFace { id: face; button: root }
}
