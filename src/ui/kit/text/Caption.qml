import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// A second line, or the name of a figure.
Label {
    color: Theme.muted
    font.family: Theme.textFamily
    font.pixelSize: Theme.captionSize
    font.weight: Font.Normal
}
