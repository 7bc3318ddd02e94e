import QtQuick
import Kestrova.Ui

// An action inside a row or a card, as wide as its caption.
FilledButton {
    implicitHeight: Theme.chipHeight
    radius: Theme.radiusSmall
    textSize: Theme.captionSize
    padding: 30
}
