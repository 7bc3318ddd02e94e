import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Store

// A membership deal: the crown on the server's picture, and how long the deal lasts.
LegendOfferStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [crown]
    timer: countdown
    implicitWidth: 984
    implicitHeight: body.itemHeight

    SpecialOfferTimer { id: countdown }
    ItemGround { id: ground }
    PackItemBody {
        id: body

        // Wide enough for the membership's name in two lines.
        ContentSlot { id: crown; Layout.fillWidth: false; Layout.preferredWidth: 264 }
        ColumnLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            Paragraph { textKey: "TXT_LEGEND_OFFER_ITEM_DESCRIPTION" }
            Pill { visible: countdown.visible; icon: "timer"; text: countdown.text; ink: Theme.gold; color: Theme.raised }
        }
    }
}
