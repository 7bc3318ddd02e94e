import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Profile

// A week of the points summary: its points over a bar, and its name.
ViewUserTeamSummaryWeeklyPointSelection {
    id: root

    readonly property color ink: root.selected ? Theme.night : Theme.text

    btnSelf: card
    txtTotalPoint: points
    txtWeek: week
    width: 156
    height: 252

    CardButton {
        id: card
        anchors.fill: parent
        text: week.text
        radius: Theme.radiusSmall
        color: root.selected ? Theme.action : Theme.raised
    }
    Strong { id: points; y: Theme.step; width: root.width; height: 60; color: root.ink; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
    Rectangle {
        id: track
        x: (root.width - track.width) / 2
        y: 78
        width: 42
        height: 108
        radius: Theme.step
        color: root.selected ? Theme.alpha(Theme.night, 0.15) : Theme.surface

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: track.height * root.fillAmount
            radius: track.radius
            color: root.selected ? Theme.night : Theme.action
        }
    }
    Small { id: week; x: 9; y: 192; width: root.width - 18; height: 48; shrink: true; color: root.ink; horizontalAlignment: Text.AlignHCenter }
}
