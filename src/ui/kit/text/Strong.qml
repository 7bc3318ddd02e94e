import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The main line of a row.
Label {
    color: Theme.text
    font.family: Theme.textFamily
    font.pixelSize: Theme.strongSize
    font.weight: Font.DemiBold
}
