import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogRewardPopup {
    backgroundImage: frame.background
    headerTextImage: frame.logo
    headerText: title
    descriptionText: description
    actionButton: action
    closeButton: frame.closeButton

    PosterFrame {
        id: frame
        logo.placeholder: "reward-gift"

        DialogTitle { id: title; rich: true; Layout.topMargin: frame.logo.visible ? 0 : 2 * Theme.padding }
        DialogText { id: description; rich: true; color: Theme.text }
        PrimaryButton { id: action; rich: true; Layout.topMargin: Theme.gap }
    }
    Confetti {
        x: frame.width / 2
        y: frame.card.y + 240

        NumberAnimation on progress { from: 0; to: 1; duration: 2200 }
    }
}
