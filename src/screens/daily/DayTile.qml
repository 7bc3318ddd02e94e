import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Daily

// A day of the sign-in streak: open in the surface colour, collected in the action colour with a tick.
DailyLoginPrizes {
    id: root

    dailyLoginPrize: prize
    dayTitle: day
    bgImage: ground
    Layout.fillWidth: true
    Layout.preferredHeight: 2 * Theme.rowHeight

    Card {
        id: ground
        anchors.fill: parent
        color: Theme.surface
        radius: Theme.radiusSmall
        border.color: Theme.line
        border.width: Theme.stroke

        Card {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.alpha(Theme.action, 0.25)
            border.color: Theme.action
            border.width: Theme.stroke
            opacity: root.claimedLook
        }
        ColumnLayout {
            anchors { fill: parent; margins: Theme.step }
            spacing: 0

            Small { id: day; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; shrink: true }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Icon { anchors.centerIn: parent; name: "redeem"; size: 72; color: Theme.gold; opacity: 1 - root.claimedLook }
                Icon { anchors.centerIn: parent; name: "check_circle"; size: 72; color: Theme.action; opacity: root.claimedLook }
            }
            Small { id: prize; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; shrink: true }
        }
    }
}
