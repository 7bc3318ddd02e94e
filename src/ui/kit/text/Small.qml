import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// Text on cards and badges.
Label {
    color: Theme.text
    font.family: Theme.textFamily
    font.pixelSize: Theme.smallSize
    font.weight: Font.DemiBold
}
