import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A count or a letter on a small disc; without a text, a dot.
BadgeLabel {
    id: root

    property color ground: Theme.danger

    width: root.text === "" ? root.height : Math.max(root.height, root.implicitWidth + Theme.gap)
    height: root.text === "" ? 28 : 48
    Layout.preferredWidth: root.text === "" ? 28 : Math.max(48, root.implicitWidth + Theme.gap)
    Layout.preferredHeight: root.text === "" ? 28 : 48
    horizontalAlignment: Text.AlignHCenter
    color: Theme.inkOn(root.ground)
    font.family: Theme.textFamily
    font.pixelSize: Theme.smallSize
    font.weight: Font.Bold

    Rectangle { z: -1; anchors.fill: parent; radius: root.height / 2; color: root.ground }
}
