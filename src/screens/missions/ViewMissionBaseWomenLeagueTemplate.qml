import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Missions

// The women's-league card: it marks the budget that waits to be claimed.
ViewMissionBaseWomenLeague {
    id: root

    imgBG: card.ground
    imgInactive: card.groundDone
    imgViewLogo: card.logo
    txtViewName: card.title
    txtViewDesc: card.description
    btnGoMission: card
    btnGoMissionFromInfo: card.second
    width: parent ? parent.width : 0
    height: card.implicitHeight
    NumberAnimation on scale { from: 1.2; to: 1; duration: 500; easing.type: Easing.OutBounce }

    MissionCard {
        id: card
        anchors.fill: parent
        completed: root.completed
        secondShown: root.secondButtonShown

        Pill { icon: "payments"; textKey: "TXT_VIEW_MISSIONS_BUDGET_WAITING"; ink: Theme.gold; visible: root.budgetIconShown }
    }
}
