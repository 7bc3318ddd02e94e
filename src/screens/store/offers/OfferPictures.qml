import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// The pictures of an offer that a finger slides through, its emblem, its discount and the dots of the slides.
Item {
    id: root

    required property SpecialOfferView card
    // The store's own picture of an offer already carries its emblem.
    property bool showsEmblem: true
    readonly property alias background: ground
    readonly property alias emblem: emblem
    readonly property alias badge: badge
    readonly property alias badgeText: badgeText
    readonly property alias swipe: swipe
    readonly property alias slide: slide

    Picture { id: ground; anchors.fill: parent; fit: Picture.Cover; radius: Theme.radius; placeholder: "placeholder-picture" }
    DragArea {
        id: swipe
        anchors.fill: parent
        axes: Qt.Horizontal

        Button { id: slide; anchors.fill: parent; textKey: "TXT_SPECIAL_OFFER_NEXT_PICTURE" }
    }
    // The later pictures are posters that carry their own.
    Picture { id: emblem; visible: root.showsEmblem && root.card.currentIndex === 0; anchors.centerIn: parent; width: 240; height: 240 }
    Card {
        id: badge
        anchors { top: parent.top; left: parent.left; margins: Theme.gap }
        width: badgeText.implicitWidth + 2 * Theme.gap
        height: badgeText.implicitHeight + Theme.gap
        radius: Theme.radiusSmall
        color: Theme.danger

        Strong { id: badgeText; anchors.centerIn: parent; horizontalAlignment: Text.AlignHCenter; color: Theme.text }
    }
    PageDots {
        visible: root.card.slideCount > 1
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        count: root.card.slideCount
        current: root.card.currentIndex
    }
}
