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

    // The feature's picture is the card's ground; its art keeps its motif at the right, so the texts keep left of it.
    CardButton {
        id: card
        anchors.fill: parent
        implicitHeight: Math.max(texts.implicitHeight + 2 * Theme.padding, width * 0.3)
        text: title.text
        color: Theme.surface

        Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius }
        ColumnLayout {
            id: texts
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.padding }
            width: parent.width * 0.62
            spacing: Theme.step / 2

            Strong { id: title; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
            Caption { id: context; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
            Small { id: info; Layout.fillWidth: true; color: Theme.gold; visible: text !== ""; shrink: true }
        }
        Icon { name: "chevron_right"; size: 60; color: Theme.muted; anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.step } }
    }
}
