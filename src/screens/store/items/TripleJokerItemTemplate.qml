import QtQuick
import Kestrova.Screens.Store

TripleJokerItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    implicitWidth: 816
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body
    }
}
