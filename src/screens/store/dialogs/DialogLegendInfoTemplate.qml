import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

DialogLegendInfo {
    linesParent: lines

    OkayFrame {
        Column { id: lines; spacing: Theme.step; Layout.fillWidth: true; Layout.preferredWidth: 0; Layout.minimumHeight: Theme.step }
    }
}
