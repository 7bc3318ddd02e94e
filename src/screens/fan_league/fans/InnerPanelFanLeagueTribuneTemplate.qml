import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

InnerPanelFanLeagueTribune {
    id: root

    ddTeamSelect: picker
    scroller: list
    imgTribuneLogo: logo
    txtTribuneName: name
    txtNumberOfFans: fans.label
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Card {
            color: Theme.surface
            Layout.fillWidth: true
            Layout.preferredHeight: top.implicitHeight + 2 * Theme.padding

            RowLayout {
                id: top
                anchors { fill: parent; margins: Theme.padding }
                spacing: Theme.gap

                Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                ColumnLayout {
                    spacing: Theme.step
                    Layout.fillWidth: true

                    Caption { textKey: "TXT_INNER_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_DESCRIPTION_TRIBUN_TITLE"; Layout.fillWidth: true }
                    Heading { id: name; shrink: true; Layout.fillWidth: true }
                    Pill { id: fans; icon: "groups"; ink: Theme.action; color: Theme.raised }
                }
                DropdownChip { id: picker; maximumTextWidth: 260; Layout.alignment: Qt.AlignTop }
            }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.leftMargin: Theme.padding
            Layout.rightMargin: Theme.padding

            Small { color: Theme.muted; textKey: "TXT_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_TEAM_NAME_TITLE"; Layout.fillWidth: true }
            Small { color: Theme.muted; textKey: "TXT_INNER_PANEL_FAN_LEAUGE_INNER_TRIBUNE_PANEL_POINT_TITLE" }
        }
        ListBox {
            id: list
            spacing: Theme.step
            endPadding: Theme.edge
            emptyIcon: "groups"
            emptyKey: "TXT_FAN_LEAGUE_NO_FANS"
            spins: false
        }
    }
}
