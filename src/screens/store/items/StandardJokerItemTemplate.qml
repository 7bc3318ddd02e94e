import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

StandardJokerItem {
    id: root

    readonly property bool triple: root.variant === 1

    btnBuy: price.button
    oldPrice: price.oldPrice
    background: ground.picture
    contentSlots: root.triple ? [first, second, third] : [only]
    specialOfferTimer: timer
    implicitWidth: 816
    implicitHeight: body.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true

    SpecialOfferTimer { id: timer }
    ItemGround { id: ground }
    ColumnLayout {
        id: body
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: Theme.gap

        RowLayout {
            visible: root.triple
            spacing: Theme.step
            Layout.topMargin: root.tagTitle !== "" ? Theme.edge + Theme.step : 0

            ContentSlot { id: first; size: 132 }
            ContentSlot { id: second; size: 132 }
            ContentSlot { id: third; size: 132 }
        }
        RowLayout {
            spacing: Theme.gap
            Layout.topMargin: root.tagTitle !== "" && !root.triple ? 2 * Theme.padding : 0

            ContentSlot { id: only; size: 132; titled: false; Layout.alignment: Qt.AlignVCenter }
            ColumnLayout {
                spacing: Theme.step / 2
                Layout.leftMargin: root.triple ? Theme.step : 0

                Body { visible: !root.triple; text: only.title; font.weight: Font.DemiBold; wrap: true; Layout.fillWidth: true }
                Strong { visible: root.triple; textKey: "PRODUCT_PACK_NAME"; Layout.fillWidth: true }
                RowLayout {
                    visible: root.showsTime && timer.text !== ""
                    spacing: Theme.step / 2

                    Icon { name: "timer"; size: Theme.captionSize; color: Theme.muted }
                    Small { text: timer.text; color: Theme.muted; Layout.fillWidth: true }
                }
            }
            PriceTag { id: price; item: root; visible: !root.purchased; Layout.fillWidth: false; Layout.preferredWidth: 228 }
            Pill { visible: root.purchased; icon: "check_circle"; textKey: "TXT_STORE_OWNED"; ink: Theme.action; color: Theme.alpha(Theme.action, 0.14) }
        }
    }
}
