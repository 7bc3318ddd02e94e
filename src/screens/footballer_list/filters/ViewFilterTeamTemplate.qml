import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerList

ViewFilterTeam {
    btnSelf: card
    imgTeamFlag: crest
    implicitWidth: Theme.touch
    implicitHeight: 138
    Layout.fillWidth: true

    CardButton {
        id: card
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.raised

        Picture { id: crest; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 72; height: 72; placeholder: "placeholder-crest" }
        Small {
            x: Theme.step
            y: 88
            width: card.width - 2 * Theme.step
            height: 38
            horizontalAlignment: Text.AlignHCenter
            shrink: true
            text: card.text
            color: card.selected ? Theme.action : Theme.muted
        }
    }
}
