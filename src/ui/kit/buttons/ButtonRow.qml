import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Buttons side by side. With `evenText`, `evenSize` is the largest caption size at which every button's caption, with
// its icon, fits its button, so that buttons given `textSize: row.evenSize` read alike.
RowLayout {
    id: root

    property bool evenText: false
    readonly property int evenSize: root.evenText ? root.fittingSize() : Theme.strongSize

    function fittingSize(): int {
        let size = Theme.strongSize
        for (let i = 0; i < root.children.length; ++i) {
            const button = root.children[i] as FilledButton
            if (!button || !button.visible)
                continue
            // Measured at the full size, which the buttons' width does not depend on.
            const room = button.width - button.sideRoom - Theme.step - 1
            size = Math.min(size, Math.floor(room / (full.advanceWidth(button.text) / Theme.strongSize + 1.25)))
        }
        return size
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.topMargin: Theme.gap
    spacing: Theme.gap

    FontMetrics { id: full; font: Qt.font({family: Theme.textFamily, pixelSize: Theme.strongSize, weight: Font.Bold}) }
}
