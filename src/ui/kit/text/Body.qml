import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// Ordinary text.
Label {
    color: Theme.text
    font.family: Theme.textFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.Normal
}
