import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Profile

InnerPanelUserTeamSummaryDetailUniform {
    id: root

    emblem: crest
    btnDetails: card.details
    btnDetailsSelf: card.self
    implicitHeight: card.implicitHeight

    ProfileCard {
        id: card
        width: root.width
        titleKey: "TXT_PANEL_PROFILE_CARD_CREST"

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 260

            ProfileEmblemTemplate { id: crest; anchors.centerIn: parent; width: 240; height: 240 }
        }
    }
}
