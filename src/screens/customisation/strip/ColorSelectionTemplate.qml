import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Customisation

ColorSelection {
    mainButton: button
    mainImage: swatch
    width: 180
    height: 180

    Button {
        id: button
        anchors.fill: parent
        Picture { id: swatch; anchors.fill: parent; anchors.margins: 30; art: "customise-swatch"; SwatchEdge {} }
    }
}
