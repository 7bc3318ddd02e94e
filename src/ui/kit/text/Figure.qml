import QtQuick
import Kestrova.Ui

// A number that matters.
Title {
    font.pixelSize: Theme.figureSize
}
