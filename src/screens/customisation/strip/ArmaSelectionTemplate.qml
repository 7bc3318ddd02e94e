import QtQuick
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

ArmaSelection {
    mainButton: button
    mainImage: part
    width: 200
    height: 200

    Button {
        id: button
        anchors.fill: parent
        Picture {
            id: part
            anchors.fill: parent
            anchors.margins: Theme.step
            placeholder: "placeholder-crest"
        }
    }
}
