import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// An icon on a disc of its own colour, as at the top of a dialog.
Rectangle {
    id: root

    property alias icon: symbol.name
    property color tone: Theme.gold
    property int size: 152

    Layout.alignment: Qt.AlignCenter
    implicitWidth: root.size
    implicitHeight: root.size
    radius: root.size / 2
    color: Theme.alpha(root.tone, 0.16)

    Icon { id: symbol; anchors.centerIn: parent; size: root.size * 0.55; color: root.tone }
}
