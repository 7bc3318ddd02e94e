import QtQuick
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogSquadSavedRedirection {
    id: root

    canvasGroup: frame.card
    imgBackground: frame.background
    imgButton: ok.face
    txtTitle: title
    txtDescription: description
    btnOk: ok.button
    btnClose: frame.closeButton

    PosterFrame {
        id: frame
        logo.art: "popup-podium"

        DialogTitle { id: title; rich: true }
        DialogText { id: description; rich: true; color: Theme.text }
        PictureButton { id: ok; button.rich: true; pictured: root.buttonPictured }
    }
}
