import QtQuick

// Keeps taps and the wheel from what lies behind its parent.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
