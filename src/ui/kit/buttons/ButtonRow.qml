import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Buttons side by side.
RowLayout {
    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.topMargin: Theme.gap
    spacing: Theme.gap
}
