import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Pitch

ViewCoach {
    id: root

    imgPlayer: face.photo
    imgTeamIcon: face.crest
    scrollingTextController: face.nameLabel
    txtPreferenceRate: face.rate
    txtValue: face.value
    txtTotalPoint: face.points
    touchArea: area
    width: face.implicitWidth
    height: face.implicitHeight

    Button {
        id: area
        anchors.fill: parent
        text: root.accessibleName

        ButtonFX { target: face; isOpen: root.pressable }
        CardFace {
            id: face
            anchors.fill: parent
            card: root
            accent: Theme.info
            plateColor: Theme.info
            placeholder: "placeholder-coach"
            emptyIcon: root.editable ? "person_add" : "person"
        }
    }
}
