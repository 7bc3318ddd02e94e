import QtQuick
import Kestrova.Screens.Store

MonoStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    contentSlots: [only]
    implicitWidth: 312
    implicitHeight: body.itemHeight

    ItemGround {}
    PackItemBody {
        id: body

        ContentSlot { id: only }
    }
}
