import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

StadiumSelection {
    mainButton: button
    mainImage: stadium
    mainMaskImage: stands
    mainMaskImageTwo: roof
    width: 330
    height: 220

    Button {
        id: button
        anchors.fill: parent

        Item {
            anchors { fill: parent; margins: Theme.gap }
            Picture { id: stadium; anchors.fill: parent; placeholder: "placeholder-picture" }
            Picture { id: stands; anchors.fill: parent; tint: Theme.muted }
            Picture { id: roof; anchors.fill: parent; tint: Theme.text }
        }
    }
}
