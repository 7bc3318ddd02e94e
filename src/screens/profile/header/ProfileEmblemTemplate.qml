import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Profile

// The crest, as large as its parent gives it. It fades in once the first answer is drawn.
ProfileEmblem {
    id: root

    imgArmaBack: plate
    imgArmaFront: shape
    imgArma: icon
    opacity: root.drawn ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Picture { id: plate; anchors.fill: parent; art: "crest-plate" }
    Picture { id: shape; anchors.fill: parent; art: "home-crest-shape" }
    Picture { id: icon; anchors.fill: parent }
}
