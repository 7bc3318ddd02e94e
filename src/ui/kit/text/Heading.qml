import QtQuick
import Kestrova.Engine
import Kestrova.Ui

// The title of a section or a card.
Label {
    color: Theme.text
    font.family: Theme.displayFamily
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
}
