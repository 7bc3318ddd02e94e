import QtQuick
import Kestrova.Screens.Store

MonoStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [only]
    implicitWidth: 312
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body

        ContentSlot { id: only; titleLines: 2 }
    }
}
