import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A tab of Segmented, lit while its owner keeps it `selected`.
Button {
    id: root

    property alias accent: face.chosenColor

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 200

    ChoiceFace { id: face; button: root; restColor: Theme.clear; chosenColor: Theme.line }
}
