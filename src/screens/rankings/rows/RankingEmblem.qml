import QtQuick
import Kestrova.Engine

// A team's emblem in three layers: the tinted plate, the tinted shape and the icon.
Item {
    readonly property alias back: plate
    readonly property alias front: shape
    readonly property alias icon: symbol

    Picture { id: plate; anchors.fill: parent; art: "home-crest-plate" }
    Picture { id: shape; anchors.fill: parent; art: "home-crest-shape" }
    Picture { id: symbol; anchors { fill: parent; margins: parent.width / 5 } }
}
