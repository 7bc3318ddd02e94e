import QtQuick
import Kestrova.Ui

ScrollingText {
    txtName: name
    txtFormation: formation
    implicitWidth: Theme.rowHeight
    implicitHeight: Theme.edge

    Small { id: name; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
    Small { id: formation; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; shrink: true; color: Theme.muted }
}
