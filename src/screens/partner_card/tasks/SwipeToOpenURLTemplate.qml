import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.PartnerCard

// A track with a knob: swiped to the end, it opens the card's app in the store.
SwipeToOpenURL {
    id: root

    dragArea: area
    knob: handle
    targetTouchPosition: end
    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border.width: 2; border.color: Theme.line }
    Rectangle {
        width: handle.x + handle.width + Theme.step
        height: parent.height
        radius: height / 2
        color: Theme.alpha(Theme.action, 0.25)
    }
    Caption { anchors.centerIn: parent; textKey: "TXT_PARTNER_CARD_SWIPE_TO_STORE" }
    Item { id: end; x: root.width - handle.width - Theme.step }
    DragArea { id: area; anchors.fill: parent; axes: Qt.Horizontal }
    Rectangle {
        id: handle
        x: Theme.step
        y: Theme.step
        width: height
        height: root.height - 2 * Theme.step
        radius: height / 2
        color: Theme.action

        Icon { anchors.centerIn: parent; name: "double_arrow"; size: 60; color: Theme.night }
    }
}
