import QtQuick
import Kestrova.Ui

// The opaque ground of a screen. Nothing behind it can be touched.
Rectangle {
    anchors.fill: parent
    color: Theme.night

    InputBlocker {}
}
