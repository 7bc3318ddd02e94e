import QtQuick
import Kestrova.Screens.Store

TripleJokerItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    implicitWidth: 816
    implicitHeight: body.itemHeight

    ItemGround {}
    PackItemBody {
        id: body
    }
}
