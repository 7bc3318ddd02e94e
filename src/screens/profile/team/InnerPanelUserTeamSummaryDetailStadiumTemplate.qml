import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Profile

InnerPanelUserTeamSummaryDetailStadium {
    id: root

    imgStadium: stadium
    imgStadiumMaskOne: maskOne
    imgStadiumMaskTwo: maskTwo
    btnDetails: card.details
    btnDetailsSelf: card.self
    implicitHeight: card.implicitHeight

    ProfileCard {
        id: card
        width: root.width
        titleKey: "TXT_PANEL_PROFILE_CARD_STADIUM"

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 260

            Picture { id: stadium; anchors.fill: parent; fit: Picture.Contain; placeholder: "profile-stadium" }
            Picture { id: maskOne; anchors.fill: parent; fit: Picture.Contain }
            Picture { id: maskTwo; anchors.fill: parent; fit: Picture.Contain }
        }
    }
}
