import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

InnerPanelPlayerDetailsPerformance {
    ScrollColumn {
        anchors.fill: parent
        sidePadding: Theme.edge
        endPadding: Theme.edge

        InnerPanelPlayerWeeklyDetailsTemplate { Layout.fillWidth: true }
        InnerPanelPlayerSeasonlyDetailsTemplate { Layout.fillWidth: true }
    }
}
