import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FanLeague

ViewEventsFanLeagueSelectedTeam {
    id: root

    btnSelf: card
    imgTeamLogo: logo
    txtTeamName: name
    Layout.fillWidth: true
    Layout.preferredHeight: 300

    CardButton {
        id: card
        anchors.fill: parent
        color: root.chosen ? Theme.alpha(Theme.action, 0.14) : Theme.surface
        selected: root.chosen
        scale: card.pressed ? 0.96 : 1

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.step

            Picture { id: logo; placeholder: "placeholder-crest"; fit: Picture.Contain; Layout.fillWidth: true; Layout.fillHeight: true }
            Caption {
                id: name
                color: root.chosen ? Theme.action : Theme.text
                horizontalAlignment: Text.AlignHCenter
                shrink: true
                Layout.fillWidth: true
            }
        }
        Icon {
            anchors { right: parent.right; top: parent.top; margins: Theme.step }
            visible: root.chosen
            name: "check_circle"
            size: 52
            color: Theme.action
        }
    }
}
