import QtQuick
import Kestrova.Screens.Store

KPassStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [kPassIcon]
    implicitWidth: 984
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body

        ContentSlot { id: kPassIcon }
    }
}
