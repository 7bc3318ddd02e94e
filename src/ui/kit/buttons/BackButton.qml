import QtQuick
import Kestrova.Ui

// The arrow at the start of a top bar.
IconButton {
    icon: "chevron_left"
    iconSize: Theme.chipHeight
    textKey: "TXT_BACK"
    color: Theme.clear
    ink: Theme.text
}
