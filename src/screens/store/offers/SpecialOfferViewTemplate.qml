import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

// An offer over the current screen: its pictures, its products, the time left, both prices and the buy button.
SpecialOfferView {
    id: root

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
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    SpecialOfferTimer { id: countdown }
    Card { anchors.fill: parent; color: Theme.surface; radius: Theme.radiusLarge; border.color: Theme.gold; border.width: Theme.stroke }
    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gap

        OfferPictures { id: pictures; card: root; Layout.fillWidth: true; Layout.preferredHeight: 560 }
        Paragraph { id: description; horizontalAlignment: Text.AlignHCenter }
        RowLayout { id: products; spacing: Theme.gap; Layout.fillWidth: true }
        Pill { icon: "timer"; text: countdown.text; ink: Theme.gold; color: Theme.raised; Layout.alignment: Qt.AlignHCenter }
        RowLayout {
            spacing: Theme.gap
            Layout.alignment: Qt.AlignHCenter

            Caption { id: original; font.strikeout: true }
            Heading { id: discounted; color: Theme.gold }
        }
        GoldButton { id: buy; textKey: "TXT_SPECIAL_OFFER_BUY"; icon: "shopping_cart" }
    }
}
