import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Banners
import Kestrova.Screens.Predictions

InnerPanelSeerList {
    id: root

    scrollContent: rows.column
    banner: sponsor
    anchors.fill: parent

    ScrollColumn {
        id: rows
        anchors.fill: parent
        spacing: Theme.gap
        endPadding: Theme.edge

        ViewBannerSourceTemplate { id: sponsor; Layout.fillWidth: true; Layout.preferredHeight: sponsor.width * implicitHeight / implicitWidth }
    }
}
