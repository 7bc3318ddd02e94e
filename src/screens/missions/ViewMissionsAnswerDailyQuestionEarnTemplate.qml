import QtQuick
import Kestrova.Screens.Missions

// Answering the question of the day.
ViewMissionsAnswerDailyQuestionEarn {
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

    MissionCard { id: card; anchors.fill: parent; completed: root.completed; secondShown: root.secondButtonShown }
}
