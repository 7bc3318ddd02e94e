import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A number that matters.
Label {
    color: Theme.text
    font.family: Theme.displayFamily
    font.pixelSize: Theme.figureSize
    font.weight: Font.Bold
}
