import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Store

// The week's free joker: the mystery box, whether it is still there, and once spent the time until the next one.
FreeJokerStoreItem {
    btnBuy: body.buy
    btnToolTip: body.tooltip
    oldPrice: body.oldPrice
    background: ground.picture
    contentSlots: [box]
    txtFreeJokerTimer: countdown.label
    timerObj: countdown
    implicitWidth: 984
    implicitHeight: body.itemHeight

    ItemGround { id: ground }
    PackItemBody {
        id: body

        ContentSlot { id: box; Layout.minimumWidth: box.size }
        ColumnLayout {
            spacing: Theme.step
            Layout.fillWidth: true

            Paragraph { textKey: "TXT_FREE_JOKER_ITEM_DESCRIPTION" }
            Pill { id: countdown; icon: "schedule"; ink: Theme.gold; color: Theme.raised }
        }
    }
}
