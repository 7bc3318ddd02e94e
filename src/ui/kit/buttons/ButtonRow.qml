import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Buttons side by side. With `evenText`, `evenSize` is the largest caption size at which every button's caption, with
// its icon, fits its button, so that buttons given `textSize: row.evenSize` read alike.
RowLayout {
    id: root

    property bool evenText: false
    readonly property int evenSize: root.evenText ? even.size : Theme.strongSize

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.topMargin: Theme.gap
    spacing: Theme.gap

    // Measures only a row that asks for it.
    EvenCaptions { id: even; row: root.evenText ? root : null }
}
