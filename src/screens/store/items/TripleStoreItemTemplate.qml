import QtQuick
import Kestrova.Screens.Store

TripleStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [first, second, third]
    implicitWidth: 984
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body

        ContentSlot { id: first }
        ContentSlot { id: second }
        ContentSlot { id: third }
    }
}
