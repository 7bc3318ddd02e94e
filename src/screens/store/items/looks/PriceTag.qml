import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

// The buy button of a store item under its old price. The price stands on the button unless that has a caption.
ColumnLayout {
    id: root

    required property BaseStoreItem item
    readonly property alias button: buy
    readonly property alias oldPrice: old
    /// How far the price has turned towards its edge: 1 faces the user, 0 is edge on.
    property real turn: 1

    spacing: Theme.step / 2
    transform: Scale { origin.y: root.height / 2; yScale: root.turn }

    Caption { id: old; visible: false; font.strikeout: true; Layout.alignment: Qt.AlignHCenter }
    Strong { visible: root.item.buttonText !== ""; text: root.item.price; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    GoldButton {
        id: buy
        text: root.item.buttonText !== "" ? root.item.buttonText : root.item.price
        textSize: Theme.bodySize
        radius: Theme.radiusSmall
        Layout.preferredHeight: 96
    }
}
