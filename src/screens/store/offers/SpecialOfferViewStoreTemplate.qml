import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// An offer among the store's packs: its title and information button above the card.
SpecialOfferViewStore {
    id: root

    titleText: title
    buttonInfo: info
    titleImage: pictures.emblem
    bgImage: pictures.background
    storeItemVFXData: OfferEffects {}
    badge: pictures.badge
    badgeText: pictures.badgeText
    swipeArea: pictures.swipe
    buttonSlide: pictures.slide
    descriptionText: description
    specialOfferParent: products
    priceTextOriginal: original
    priceTextDiscounted: discounted
    buttonPurchase: buy
    timer: countdown
    opacity: root.loaded ? 1 : 0
    Layout.fillWidth: true
    implicitHeight: header.height + Theme.step + card.height

    SpecialOfferTimer { id: countdown }
    RowLayout {
        id: header
        width: root.width
        height: Theme.touch

        Heading { id: title; Layout.fillWidth: true }
        Pill { icon: "timer"; text: countdown.text; ink: Theme.gold; color: Theme.raised }
        IconButton { id: info; icon: "info_outline"; textKey: "TXT_STORE_PACK_INFO"; color: Theme.clear; ink: Theme.muted }
    }
    Card {
        id: card
        y: header.height + Theme.step
        width: root.width
        height: column.implicitHeight + 2 * Theme.padding
        color: Theme.surface
        radius: Theme.radiusLarge
        border.color: Theme.gold
        border.width: Theme.stroke

        Picture { anchors.fill: parent; visible: root.usesLocalBackground; art: "store-offer-ground"; fit: Picture.Cover; radius: Theme.radiusLarge; opacity: 0.35 }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            OfferPictures { id: pictures; card: root; showsEmblem: root.usesLocalBackground; Layout.fillWidth: true; Layout.preferredHeight: 400 }
            Paragraph { id: description }
            RowLayout { id: products; spacing: Theme.gap; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignHCenter

                Caption { id: original; font.strikeout: true }
                Heading { id: discounted; color: Theme.gold }
            }
            GoldButton { id: buy; textKey: "TXT_SPECIAL_OFFER_BUY"; icon: "shopping_cart" }
        }
    }
}
