import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// Dims and shields what lies behind a dialog or a sheet, and reports a tap on it.
Button {
    property alias color: veil.color

    anchors.fill: parent

    Rectangle { id: veil; anchors.fill: parent; color: Theme.scrim }
    WheelHandler {}
}
