import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// What the item of a store pack shows: the content slots that are its children, an extra line and the price.
ColumnLayout {
    id: body

    readonly property BaseStoreItem item: body.parent as BaseStoreItem
    default property alias slots: row.data
    readonly property alias buy: price.button
    readonly property alias tooltip: face
    readonly property alias oldPrice: price.oldPrice
    property alias priceTurn: price.turn
    readonly property real itemHeight: body.implicitHeight + 2 * Theme.gap

    anchors.fill: parent
    anchors.margins: Theme.gap
    spacing: Theme.gap

    Button {
        id: face
        textKey: "TXT_STORE_BUY"
        implicitHeight: row.implicitHeight
        scale: face.pressed ? 0.97 : 1
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: body.item.tagTitle !== "" ? Theme.edge + Theme.step : Theme.step

        RowLayout { id: row; width: face.width; spacing: Theme.step }
    }
    DialogText { visible: body.item.extraInfo !== ""; text: body.item.extraInfo; font.pixelSize: Theme.smallSize }
    PriceTag { id: price; item: body.item; Layout.fillHeight: false }
}
