import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// Running text, as wide as its layout.
Body {
    Layout.fillWidth: true
    color: Theme.muted
    wrap: true
    lineHeight: 1.12
}
