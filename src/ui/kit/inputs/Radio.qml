import QtQuick
import Kestrova.Ui

// One choice of a ToggleGroup, with its caption.
CheckBox {
    round: true
}
