import QtQuick
import Kestrova.Ui

// The one main action of a screen.
SecondaryButton {
    color: Theme.action
}
