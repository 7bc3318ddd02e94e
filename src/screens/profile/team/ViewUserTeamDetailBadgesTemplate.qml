import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Profile

// A badge of the strip, high or low by its place, greyed until it is owned.
ViewUserTeamDetailBadges {
    id: root

    imgBadge: picture
    txtBadgeCount: count
    width: 150
    height: 220

    Picture {
        id: picture
        y: root.isEvenIndex ? 0 : 70
        width: 150
        height: 150
        placeholder: "placeholder-picture"
        grey: !root.isBadgeOwned
        opacity: root.isBadgeOwned ? 1 : 0.45
    }
    Badge { id: count; anchors.right: picture.right; anchors.top: picture.top; visible: root.count > 1; ground: Theme.gold }
}
