import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Customisation

ProfileLevelInfo {
    m_titleText: title
    m_descriptionText: description
    m_okayButton: ok
    m_imageBackground: background

    DialogFrame {
        icon: "handshake"
        tone: Dialog.Info
        buttons: PrimaryButton { id: ok }

        Picture {
            id: background
            visible: false
            fit: Picture.Cover
            radius: Theme.radius
            Layout.fillWidth: true
            Layout.preferredHeight: 240
        }
        DialogTitle { id: title }
        DialogText { id: description }
    }
}
