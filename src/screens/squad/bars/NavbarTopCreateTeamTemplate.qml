import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Squad

// The switch stands beside the screen's title, and the budget row on this item's lower edge.
NavbarTopCreateTeam {
    id: root

    property bool viewing: false
    readonly property real rowHeight: 144
    readonly property real tileWidth: Theme.buttonHeight
    readonly property color budgetInk: root.spentShare > 1 ? Theme.danger : Theme.action
    readonly property alias playedJokers: played

    btnBudgetDetail: budget
    btnJokerAdd: suggest
    btnIncreaseBudget: increase
    btnWatchWin: watch
    switchSquadBtn: squads
    secondSquadBtn: sell
    txtTotalBudget: total
    txtRemainderBudget: remainder
    txtWatchWinTitle: watch.caption

    SquadSwitch {
        id: squads
        x: root.width - Theme.edge - squads.width
        y: (Theme.headerHeight - squads.height) / 2
        visible: root.hasSecondSquad
        index: root.squadIndex
    }
    SmallButton {
        id: sell
        x: root.width - Theme.edge - sell.width
        y: (Theme.headerHeight - sell.height) / 2
        visible: !root.hasSecondSquad
        radius: sell.height / 2
        icon: "lock"
        textKey: "TXT_CREATE_TEAM_SECOND_SQUAD"
        color: Theme.surface
        ink: Theme.gold
    }

    CardButton {
        id: budget
        x: Theme.gap
        y: root.height - root.rowHeight
        width: watch.x - Theme.step - budget.x
        height: root.rowHeight
        opacity: 1
        textKey: "TXT_CREATE_TEAM_BUDGET_DETAILS"

        Small {
            x: remainder.x
            y: Theme.gap - 4
            textKey: "TXT_CREATE_TEAM_REMAINING_BUDGET"
            color: Theme.muted
            font.weight: Font.Normal
        }
        Title {
            id: remainder
            x: Theme.padding - 4
            y: 58
            width: 264
            height: 72
            shrink: true
            color: root.budgetInk
        }
        Small {
            anchors { right: total.left; rightMargin: Theme.step / 2 + 2; top: total.top }
            textKey: "TXT_CREATE_TEAM_TOTAL_BUDGET"
            color: Theme.muted
            font.weight: Font.Normal
        }
        Small { id: total; anchors.right: spent.right; y: Theme.gap - 4 }
        ProgressBar {
            id: spent
            x: remainder.x + remainder.width + Theme.gap
            y: 84
            width: increase.x - Theme.gap - budget.x - spent.x
            value: root.spentShare
            color: root.budgetInk
            Behavior on value { NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.OutQuad } }
        }
    }
    IconButton {
        id: increase
        anchors { right: budget.right; rightMargin: Theme.gap; verticalCenter: budget.verticalCenter }
        width: Theme.chipHeight
        height: Theme.chipHeight
        // A past week's budget cannot grow.
        visible: !root.viewing
        icon: "add"
        iconSize: Theme.headingSize
        textKey: "TXT_CREATE_TEAM_INCREASE_BUDGET"
        color: Theme.line
    }

    BarTile {
        id: watch
        x: suggest.x - Theme.step - watch.width
        y: budget.y
        width: root.tileWidth
        height: root.rowHeight
        visible: !root.viewing
        icon: "smart_display"
        ink: Theme.gold
        textKey: "TXT_CREATE_TEAM_WATCH_AND_WIN"
    }
    BarTile {
        id: suggest
        x: root.width - Theme.gap - suggest.width
        y: budget.y
        width: root.tileWidth
        height: root.rowHeight
        visible: !root.viewing
        icon: "lightbulb"
        ink: Theme.info
        textKey: "TXT_CREATE_TEAM_SUGGESTIONS"
        caption.text: suggest.text
    }
    PurchasedJokerControllerTemplate {
        id: played
        x: watch.x
        y: budget.y
        width: 2 * root.tileWidth + Theme.step
        height: root.rowHeight
        visible: root.viewing
    }
}
