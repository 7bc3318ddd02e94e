import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerList

ViewFilterOption {
    btnSelf: chip
    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight
    Layout.fillWidth: true

    Chip { id: chip; anchors.fill: parent; color: Theme.raised }
}
