import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Profile

// The header over the tab that is chosen; both tabs live for as long as the screen.
PanelProfile {
    id: root

    innerPanelUserTeamDetail: teamTab
    innerPanelMyProfile: profileTab
    m_armaPanel: teamTab.armaCard
    m_stadiumPanel: teamTab.stadiumCard
    anchors.fill: parent

    Backdrop {}
    ScreenBody {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.gap
            spacing: Theme.gap

            NavbarTopUserTeamDetailTemplate { Layout.fillWidth: true }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                InnerPanelUserTeamDetailTemplate { id: teamTab; anchors.fill: parent }
                InnerPanelMyProfileTemplate { id: profileTab; anchors.fill: parent; visible: false }
            }
        }
    }
}
