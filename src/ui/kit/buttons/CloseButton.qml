import QtQuick
import Kestrova.Ui

// The cross in the corner of a dialog or a sheet.
IconButton {
    icon: "close"
    textKey: "TXT_CLOSE"
    color: Theme.clear
    ink: Theme.muted
}
