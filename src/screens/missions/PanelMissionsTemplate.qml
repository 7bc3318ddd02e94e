import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Missions

// The missions of the moment, one card each.
PanelMissions {
    id: root

    scroolbar: list
    missionsContent: list.column
    middleLayout: body
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        id: body
        sideMargin: 0

        ScrollColumn {
            id: list
            anchors.fill: parent
            sidePadding: Theme.edge
            startPadding: Theme.gap
            endPadding: Theme.gap
            spacing: Theme.gap
        }
    }
}
