import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The title of a screen or a dialog.
Label {
    id: root

    color: Theme.text
    font.family: Theme.displayFamily
    font.pixelSize: Theme.titleSize
    font.weight: Font.Bold
    topPadding: Math.round(root.font.pixelSize * 0.14)
}
