import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Banners
import Kestrova.Screens.Tournament

// The week's six slots, of which the sixth needs the extra-match joker, with the week's sum, the offer of the joker,
// the banner and the line on the deadline.
InnerPanelTournamentMatches {
    id: root

    canvasGroup: group
    legendMatchButton: legend
    matchesContent: slots
    badgeInfoPanel: badge
    viewBannerSource: banner
    informationDescriptionText: information

    ScrollColumn {
        id: group
        anchors.fill: parent
        spacing: Theme.gap
        endPadding: Theme.gap
        fillsView: true

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Caption { id: information; visible: false; color: Theme.info; wrap: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        InnerPanelTournamentMatchesBadgeInfoTemplate { id: badge; visible: false; Layout.fillWidth: true }
        ColumnLayout {
            id: slots
            Layout.fillWidth: true
            spacing: Theme.step

            ViewMatchTemplate {}
            ViewMatchTemplate {}
            ViewMatchTemplate {}
            ViewMatchTemplate {}
            ViewMatchTemplate {}
            ViewMatchTemplate {}
        }
        GoldButton { id: legend; visible: false; icon: "add_circle"; textKey: "TXT_PANEL_TOURNAMENT_EXTRA_MATCH" }
        // On a tall screen the banner stands at the foot of the view.
        Item { Layout.fillHeight: true }
        ViewBannerSourceTemplate { id: banner; Layout.fillWidth: true }
    }
}
