import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Missions
import Kestrova.Screens.PartnerCard

// The fuel-card card: once a card is registered, the week's fuel budget stands in its usual content.
ViewMissionBaseViRivo {
    id: root

    imgBG: card.ground
    imgInactive: card.groundDone
    imgViewLogo: card.logo
    txtViewName: card.title
    txtViewDesc: card.description
    btnGoMission: card
    btnGoMissionFromInfo: card.second
    defaultView: card.body
    budgetSliderView: slider
    width: parent ? parent.width : 0
    implicitHeight: slider.visible ? slider.implicitHeight + 2 * Theme.padding : card.implicitHeight
    height: implicitHeight
    NumberAnimation on scale { from: 1.2; to: 1; duration: 500; easing.type: Easing.OutBounce }

    MissionCard { id: card; anchors.fill: parent; completed: root.completed; secondShown: root.secondButtonShown }
    ViRivoBudgetSliderViewTemplate {
        id: slider
        visible: false
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
    }
}
