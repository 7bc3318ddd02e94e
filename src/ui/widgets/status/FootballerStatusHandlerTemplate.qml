import QtQuick
import Kestrova.Ui

// The statuses take turns at the left edge; a substitution shows at the right one.
FootballerStatusHandler {
    implicitWidth: 108
    implicitHeight: 48
    statusIcons: [unavailable, injured, suspicious, redCard, yellowCard, subIn, subOut, shield]

    FootballerStatusIcon { id: shield; type: IconHierarchy.Protected; priority: 6; art: "status_protected" }
    FootballerStatusIcon { id: redCard; type: IconHierarchy.RedCard; priority: 5; art: "status_red_card" }
    FootballerStatusIcon { id: injured; type: IconHierarchy.Injured; priority: 4; art: "status_injured" }
    FootballerStatusIcon { id: unavailable; type: IconHierarchy.UnAvailable; priority: 3; art: "status_unavailable" }
    FootballerStatusIcon { id: suspicious; type: IconHierarchy.Suspicious; priority: 2; art: "status_suspicious" }
    FootballerStatusIcon { id: yellowCard; type: IconHierarchy.YellowCard; priority: 1; art: "status_yellow_card" }
    FootballerStatusIcon { id: subIn; type: IconHierarchy.SubIn; anchors.right: parent.right; art: "status_sub_in" }
    FootballerStatusIcon { id: subOut; type: IconHierarchy.SubOut; anchors.right: parent.right; art: "status_sub_out" }
}
