import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

// The player's standing: the tribune's crest, the team, its points and its place among the fans.
InnerPanelEventsFanLeaguePopUp {
    id: root

    imgTeamLogo: logo
    txtUsername: name
    txtUserPoint: points
    txtFanLeaguePlacement: place
    implicitHeight: 200
    visible: false

    Card {
        anchors.fill: parent
        color: Theme.raised
        border { width: Theme.stroke / 2; color: Theme.action }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
            ColumnLayout {
                spacing: Theme.step / 2
                Layout.fillWidth: true

                Caption { textKey: "TXT_FAN_LEAGUE_MY_STANDING"; Layout.fillWidth: true }
                Strong { id: name; shrink: true; Layout.fillWidth: true }
            }
            ColumnLayout {
                spacing: Theme.step / 2

                Caption { textKey: "TXT_FAN_LEAGUE_PLACE"; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
                Heading { id: place; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            }
            ColumnLayout {
                spacing: Theme.step / 2

                Caption { textKey: "TXT_INNER_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_POINT_TITLE"; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
                Heading { id: points; color: Theme.action; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
            }
        }
    }
}
