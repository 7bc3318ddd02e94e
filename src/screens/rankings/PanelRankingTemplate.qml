import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Rankings

PanelRanking {
    id: root

    btnGeneralRanking: general
    btnWeeklyRanking: weekly
    btnArenaRanking: arena
    selectGeneralRanking: general.mark
    selectWeeklyRanking: weekly.mark
    selectArenaRanking: arena.mark
    arrowPosition: arrow
    leftTransform: general
    centerTransform: arena
    rightTransform: weekly
    layoutArenaDate: list.dates
    newInnerPanel: list
    headerParent: header

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        Item {
            id: tabs
            width: parent.width
            height: bar.height + Theme.gap

            Segmented {
                id: bar
                width: tabs.width

                MarkedSegmentButton { id: general; textKey: "TXT_RANKING_TAB_GENERAL" }
                MarkedSegmentButton { id: arena; textKey: "TXT_RANKING_TAB_ARENA" }
                MarkedSegmentButton { id: weekly; textKey: "TXT_RANKING_TAB_WEEKLY" }
            }
            Rectangle { id: arrow; y: bar.height + Theme.step; width: 96; height: Theme.step; radius: Theme.step / 2; color: Theme.action }
        }
        NewInnerPanelRankingTemplate {
            id: list
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
        }
    }
}
