import QtQuick
import Kestrova.Screens.Customisation

SelectArma {
    m_buttonObject: look.button
    m_selectedImageGameObject: look.mark
    image: look.picture
    width: 168
    height: 168

    SelectableLook { id: look; anchors.fill: parent }
}
