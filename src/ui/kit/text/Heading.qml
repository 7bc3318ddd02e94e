import QtQuick
import Kestrova.Ui

// The title of a section or a card.
Title {
    font.pixelSize: Theme.headingSize
}
