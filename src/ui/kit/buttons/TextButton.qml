import QtQuick
import Kestrova.Ui

// A link-like action without a face.
SmallButton {
    color: Theme.clear
    ink: Theme.action
    textSize: Theme.bodySize
    padding: Theme.gap
}
