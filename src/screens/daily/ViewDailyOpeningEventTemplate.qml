import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Daily

// A card of the daily-login screen that leads to another feature.
ViewDailyOpeningEvent {
    id: root

    eventBackgroundImage: picture
    eventTitle: title
    eventContext: context
    eventInfoText: info
    buttonEvent: card
    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    visible: false

    CardButton {
        id: card
        anchors.fill: parent
        implicitHeight: Math.max(texts.implicitHeight + 2 * Theme.padding, Theme.rowHeight + Theme.gap)
        text: title.text
        color: Theme.surface

        RowLayout {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            Picture { id: picture; Layout.preferredWidth: 192; Layout.preferredHeight: 120; fit: Picture.Cover; radius: Theme.radiusSmall; placeholder: "placeholder-picture" }
            ColumnLayout {
                id: texts
                Layout.fillWidth: true
                spacing: Theme.step / 2

                Strong { id: title; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
                Caption { id: context; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
                Small { id: info; Layout.fillWidth: true; color: Theme.gold; visible: text !== ""; shrink: true }
            }
            Icon { name: "chevron_right"; size: 60; color: Theme.muted }
        }
    }
}
