import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelSideBar {
    id: root

    sideBar: drawer
    btnGetAwardsPanel: awards
    btnGetFaqPanel: faq
    btnGetGameRulesPanel: rules
    btnGetContactPanel: contact
    btnGetProfilePanel: profile
    btnGetLeaderboard: ranking
    btnHelpShiftContact: helpDesk
    btnClose: close
    btnSettings: settings
    btnEnterPromoCode: promo
    btnRecap: recap
    objNewCouponStar: star
    objRecaplist: [recap]
    objsPromo: [promo]
    objHelpDesc: [helpDesk]
    restrictedObjects: [promo, awards]
    targetAnchoredPos: 0
    anchors.fill: parent
    z: 5

    Scrim {}

    Rectangle {
        id: drawer

        x: -drawer.width
        width: root.width - Theme.headerHeight
        height: root.height
        color: Theme.surface

        Rectangle { anchors { top: parent.top; bottom: parent.bottom; right: parent.right } width: Theme.stroke; color: Theme.line }

        RowLayout {
            id: top

            anchors { left: parent.left; right: parent.right; leftMargin: Theme.edge; rightMargin: Theme.gap }
            height: Theme.headerHeight
            spacing: Theme.gap

            Picture { art: "logo"; fit: Picture.Contain; Layout.preferredWidth: Theme.chipHeight; Layout.preferredHeight: Theme.chipHeight }
            Title { textKey: "TXT_PANEL_SIDEBAR_TITLE"; shrink: true; Layout.fillWidth: true }
            CloseButton { id: close }
        }

        ScrollColumn {
            anchors { fill: parent; topMargin: top.height }
            sidePadding: Theme.gap
            endPadding: Theme.edge
            spacing: Theme.step

            MenuRow { id: profile; icon: "person"; textKey: "TXT_PANEL_SIDEBAR_PROFILE" }
            MenuRow { id: ranking; icon: "leaderboard"; textKey: "TXT_PANEL_SIDEBAR_RANKING" }
            MenuRow { id: recap; icon: "history"; textKey: "TXT_PANEL_SIDEBAR_RECAP" }
            Divider { Layout.topMargin: Theme.step; Layout.bottomMargin: Theme.step }
            MenuRow { id: awards; icon: "emoji_events"; textKey: "TXT_PANEL_SIDEBAR_AWARDS" }
            MenuRow {
                id: promo
                icon: "confirmation_number"
                textKey: "TXT_PANEL_SIDEBAR_PROMO_CODE"

                Icon { id: star; anchors { right: parent.right; rightMargin: Theme.touch } height: parent.height; name: "star"; color: Theme.gold }
            }
            MenuRow { id: rules; icon: "menu_book"; textKey: "TXT_PANEL_SIDEBAR_GAME_RULES" }
            MenuRow { id: faq; icon: "help_outline"; textKey: "TXT_PANEL_SIDEBAR_FAQ" }
            MenuRow { id: helpDesk; icon: "support_agent"; textKey: "TXT_PANEL_SIDEBAR_HELP_DESK" }
            MenuRow { id: contact; icon: "mail_outline"; textKey: "TXT_PANEL_SIDEBAR_CONTACT"; trailingIcon: "" }
            Divider { Layout.topMargin: Theme.step; Layout.bottomMargin: Theme.step }
            MenuRow { id: settings; icon: "settings"; textKey: "TXT_PANEL_SIDEBAR_SETTINGS" }
        }
    }
}
