import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Pitch

ViewPlayer {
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
        face.plateColor: root.armband === ViewPlayer.Captain ? Theme.gold
                       : root.armband === ViewPlayer.SecondCaptain ? Theme.silver : Theme.text
    }
}
