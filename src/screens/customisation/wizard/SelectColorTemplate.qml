import QtQuick
import Kestrova.Screens.Customisation

SelectColor {
    m_buttonObject: look.button
    m_selectedImageGameObject: look.mark
    image: look.picture
    width: 120
    height: 120

    SelectableLook { id: look; anchors.fill: parent; inset: 18; picture.art: "customise-swatch" }
    SwatchEdge { parent: look.picture }
}
