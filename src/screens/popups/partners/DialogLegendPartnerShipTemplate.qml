import QtQuick
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogLegendPartnerShip {
    id: root

    imgLogo: frame.logo
    imgBackground: frame.background
    imgButton: ok.face
    txtTitle: title
    txtDescription: description
    btnOk: ok.button
    btnClose: frame.closeButton
    btnCloseArea: frame.backdrop

    PosterFrame {
        id: frame
        logo.placeholder: "joker-legend"

        DialogTitle { id: title }
        DialogText { id: description; color: Theme.text }
        PictureButton { id: ok; pictured: root.buttonPictured }
    }
}
