import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.FootballerList

ViewFootballerSelectOrdering {
    id: root

    optionButton: card
    implicitWidth: Theme.touch
    implicitHeight: Theme.chipHeight
    Layout.fillWidth: true

    CardButton {
        id: card
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.raised, card.selected ? 1 : 0.5)

        Behavior on color { ColorAnimation { duration: 200 } }

        Caption {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: root.hasDirection ? 72 : Theme.gap }
            text: card.text
            color: card.selected ? Theme.text : Theme.muted
        }
        Column {
            anchors { right: parent.right; rightMargin: Theme.step; verticalCenter: parent.verticalCenter }
            spacing: -34
            visible: root.hasDirection

            Icon { name: "arrow_drop_up"; height: 60; size: 60; color: card.selected && root.ascending ? Theme.action : Theme.disabled }
            Icon { name: "arrow_drop_down"; height: 60; size: 60; color: card.selected && !root.ascending ? Theme.action : Theme.disabled }
        }
    }
}
