import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The centred title of a dialog or a sheet.
Title {
    Layout.fillWidth: true
    horizontalAlignment: Text.AlignHCenter
    wrap: true
    lineHeight: 1.15
}
