import QtQuick
import Kestrova.Ui

// A header bar whose title is the label of the dropdown at its right.
HeaderBar {
    id: bar

    readonly property alias dropdown: field

    title: field.txtLabel

    DropdownChip { id: field }
}
