import QtQuick
import Kestrova.Engine
import Kestrova.Ui

ViewPanelCreateTeamWeeklyPointDetail {
    imgBadge: badge
    implicitWidth: Theme.chipHeight
    implicitHeight: Theme.chipHeight

    Picture { id: badge; anchors.fill: parent; placeholder: "placeholder-badge" }
}
