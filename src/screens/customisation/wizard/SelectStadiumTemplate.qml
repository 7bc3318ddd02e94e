import QtQuick
import Kestrova.Screens.Customisation

SelectStadium {
    m_buttonObject: look.button
    m_selectedImageGameObject: look.mark
    image: look.picture
    width: 240
    height: 168

    SelectableLook { id: look; anchors.fill: parent }
}
