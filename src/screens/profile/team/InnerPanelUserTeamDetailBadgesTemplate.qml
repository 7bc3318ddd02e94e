import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// The season's badges in a row that scrolls sideways, and how many of them are owned.
InnerPanelUserTeamDetailBadges {
    id: root

    contentPanel: strip
    txtOwnedBadges: owned.label
    btnDetails: card.details
    btnDetailsSelf: card.self
    implicitHeight: card.implicitHeight

    ProfileCard {
        id: card
        width: root.width
        titleKey: "TXT_PANEL_PROFILE_CARD_BADGES"

        Pill { id: owned; icon: "military_tech"; ink: Theme.gold; color: Theme.raised; text: "-" }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 220
            horizontal: true

            Row { id: strip; spacing: Theme.step }
        }
    }
}
