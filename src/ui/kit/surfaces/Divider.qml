import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A thin line between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 2
    color: Theme.line
}
