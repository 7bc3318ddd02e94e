import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// The card behind a store item, whose direct child it is, with its glow and its discount tag.
Card {
    id: ground

    readonly property BaseStoreItem item: ground.parent as BaseStoreItem
    /// For the item's `background`.
    readonly property alias picture: picture

    anchors.fill: parent
    color: ground.item.backgroundColor.a > 0 ? ground.item.backgroundColor : Theme.surface
    border.width: ground.item.highlighted ? Theme.stroke : 0
    border.color: Theme.gold

    Picture { id: picture; anchors.fill: parent; fit: Picture.Cover; radius: ground.radius }
    Card { visible: ground.item.highlighted; anchors.fill: parent; color: Theme.alpha(Theme.gold, 0.12) }
    Card {
        visible: ground.item.tagTitle !== ""
        anchors.right: parent.right
        width: tag.implicitWidth + 2 * Theme.gap
        height: tag.implicitHeight + Theme.step
        radius: Theme.radiusSmall
        color: Theme.danger

        Small { id: tag; anchors.centerIn: parent; text: ground.item.tagTitle; color: Theme.night; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter; lineHeight: 0.9 }
    }
}
