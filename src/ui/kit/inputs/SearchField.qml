import QtQuick
import Kestrova.Ui

// A text to search for.
TextField {
    implicitHeight: Theme.touch
    icon: "search"
    maxLength: 60
}
