import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Pitch

ViewGoldenSubstituePlayer {
    id: root

    imgPlayer: area.face.photo
    imgTeamIcon: area.face.crest
    scrollingTextController: area.face.nameLabel
    txtPreferenceRate: area.face.rate
    txtValue: area.face.value
    txtTotalPoint: area.face.points
    touchArea: area
    statusHolder: area.statuses
    width: area.width
    height: area.height

    FootballerFace {
        id: area
        card: root
        face {
            accent: Theme.gold
            plateColor: Theme.gold
            captionColor: Theme.gold
            emptyIcon: root.locked ? "lock" : "add"
        }

        Icon {
            x: area.width / 2 + 44
            y: root.filled ? 62 : 6
            visible: root.goldenPlus
            name: "auto_awesome"
            size: 44
            color: Theme.gold
        }
    }
}
