import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelGameInitialPermission {
    anchors.fill: parent
    objFirstPanel: welcome
    objSecondPanel: notifications
    objThirdPanel: consent
    btnFirstPanel: welcome.button
    btnSecondPanel: notifications.button
    btnNext: next

    Backdrop {}

    FirstRunStep {
        id: welcome

        visible: false
        number: 1
        art: "onboarding-hero"
        titleKey: "TXT_WELCOME_TITLE"
        textKey: "TXT_WELCOME_TEXT"
        buttonKey: "TXT_WELCOME_BTN"

        ColumnCard {
            Highlight { icon: "groups"; tone: Theme.action; textKey: "TXT_WELCOME_SQUAD" }
            Highlight { icon: "sports_soccer"; tone: Theme.info; textKey: "TXT_WELCOME_POINTS" }
            Highlight { icon: "emoji_events"; tone: Theme.gold; textKey: "TXT_WELCOME_LEAGUES" }
        }
    }

    FirstRunStep {
        id: notifications

        visible: false
        number: 2
        art: "onboarding-notifications"
        titleKey: "TXT_PERMISSION_TITLE"
        textKey: "TXT_PERMISSION_TEXT"
        buttonKey: "TXT_PERMISSION_BTN"

        ColumnCard {
            Highlight { icon: "timer"; tone: Theme.gold; textKey: "TXT_PERMISSION_DEADLINE" }
            Highlight { icon: "trending_up"; tone: Theme.action; textKey: "TXT_PERMISSION_POINTS" }
            Highlight { icon: "redeem"; tone: Theme.info; textKey: "TXT_PERMISSION_GIFTS" }
        }
    }

    TextButton {
        id: next

        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gap; topMargin: Theme.edge }
        height: Theme.touch
        visible: notifications.visible
        textKey: "TXT_PERMISSION_NEXT"
        ink: Theme.muted
    }

    PanelPrivacyPermissonSceneTemplate { id: consent; visible: false }
}
