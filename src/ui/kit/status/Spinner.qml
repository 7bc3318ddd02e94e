import QtQuick
import Kestrova.Ui

// Shows that something is on its way. It turns only while it is visible.
ProgressRing {
    id: root

    implicitWidth: 96
    implicitHeight: 96
    value: 0.3

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
}
