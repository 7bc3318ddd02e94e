import QtQuick
import Kestrova.Ui

Confetti {
    anchors.centerIn: parent
    scale: 0.4

    NumberAnimation on progress { from: 0; to: 1; duration: 1400 }
}
