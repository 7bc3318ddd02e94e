import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Leagues

PanelLeagues {
    id: root

    btnJoinDefaultLeague: join
    btnnCreateDefaultLeague: create
    contentPanel: list
    layoutNoJoinedLeague: placeholder

    Backdrop {}
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.gap }
            spacing: Theme.gap

            ButtonRow {
                SecondaryButton { id: join; textKey: "TXT_PANEL_LEAGUE_JOIN_BUTTON"; icon: "search" }
                PrimaryButton { id: create; textKey: "TXT_PANEL_LEAGUE_CREATE_BUTTON"; icon: "add" }
            }
            Small { color: Theme.muted; textKey: "TXT_PANEL_LEAGUE_MY_LEAGUES"; Layout.topMargin: Theme.step }
            RecyclingList {
                id: list
                spacing: Theme.step
                endPadding: Theme.edge
                loading: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                EmptyState {
                    id: placeholder
                    anchors.centerIn: parent
                    visible: false
                    icon: "groups"
                    textKey: "TXT_PANEL_LEAGUE_NO_JOINED_LEAGUE"
                }
            }
        }
    }
}
