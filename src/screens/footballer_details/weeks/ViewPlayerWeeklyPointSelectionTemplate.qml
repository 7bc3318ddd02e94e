import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.FootballerDetails

ViewPlayerWeeklyPointSelection {
    id: root

    readonly property color ink: root.selected ? Theme.night : root.played ? Theme.text : Theme.muted

    btnSelf: card
    txtTotalPoint: points
    txtWeek: week
    imgOpponentTeamIcon: crest
    width: 156
    height: 252

    CardButton {
        id: card
        anchors.fill: parent
        text: week.text
        radius: Theme.radiusSmall
        color: root.selected ? Theme.action : Theme.surface
    }
    Strong { id: points; y: Theme.step; width: root.width; height: 60; color: root.ink; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
    Rectangle {
        id: track
        visible: root.played
        x: (root.width - track.width) / 2
        y: 78
        width: 42
        height: 108
        radius: Theme.step
        color: root.selected ? Theme.alpha(Theme.night, 0.15) : Theme.raised

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: track.height * root.fillAmount
            radius: track.radius
            color: root.selected ? Theme.night : Theme.action
        }
    }
    Picture { id: crest; visible: !root.played && root.hasOpponent; anchors.centerIn: track; width: 90; height: 90; placeholder: "placeholder-crest" }
    Icon { visible: !root.played && !root.hasOpponent; anchors.centerIn: track; name: "event_busy"; size: 72; color: root.ink }
    Small { id: week; x: 9; y: 192; width: root.width - 18; height: 48; shrink: true; color: root.ink; horizontalAlignment: Text.AlignHCenter }
}
