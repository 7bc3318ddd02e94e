import QtQuick
import Kestrova.Ui

// An action that destroys something.
SecondaryButton {
    color: Theme.danger
}
