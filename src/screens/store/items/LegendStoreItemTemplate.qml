import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// A membership: the crown, its name (or the time its offer has left) and its price.
LegendStoreItem {
    id: root

    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: []
    legendTitle: title
    specialOfferTimer: timer
    implicitWidth: 480
    implicitHeight: body.itemHeight

    SpecialOfferTimer { id: timer }
    ItemGround { id: ground }
    PackItemBody {
        id: body
        priceTurn: root.priceFlip

        ColumnLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            Picture { art: "joker-legend"; Layout.preferredWidth: 168; Layout.preferredHeight: 168; Layout.alignment: Qt.AlignHCenter }
            Strong {
                id: title
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                transform: Scale { origin.x: title.width / 2; xScale: root.flip }
            }
        }
    }
}
