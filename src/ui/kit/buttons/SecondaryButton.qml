import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// An action beside or below the main one. Wide buttons share a row of a layout equally.
FilledButton {
    Layout.fillWidth: true
    implicitWidth: 360
}
