import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

InnerPanelFanLeagueSelectedTeam {
    id: root

    btnAccept: join
    contentPanel: grid
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Paragraph { textKey: "TXT_FAN_LEAGUE_CHOOSE_CLUB"; color: Theme.muted }
        ScrollView {
            endPadding: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true

            GridLayout {
                id: grid
                width: parent.width
                columns: 3
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap
            }
        }
        PrimaryButton { id: join; icon: "how_to_reg"; textKey: "TXT_INNER_PANEL_FAN_LEAUGE_BTN_TRIBUNE_TITLE" }
    }
}
