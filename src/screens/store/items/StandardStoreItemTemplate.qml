import QtQuick
import Kestrova.Screens.Store

StandardStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [first, second]
    implicitWidth: 480
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body

        ContentSlot { id: first; titleLines: 2 }
        ContentSlot { id: second; titleLines: 2 }
    }
}
