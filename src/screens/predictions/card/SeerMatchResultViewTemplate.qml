import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Predictions

// One of the last five results: a letter on a disc in the result's colour.
SeerMatchResultView {
    id: root

    textArea: letter
    width: 56
    height: 56

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: [Theme.action, Theme.danger, Theme.muted][root.result] ?? Theme.raised
    }
    Small { id: letter; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; color: root.result >= 0 ? Theme.night : Theme.muted; shrink: true }
}
