import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogOctopusAnnouncement {
    id: root

    readonly property color ink: root.welcome ? Theme.night : Theme.text

    closeButtons: [frame.closeButton, frame.backdrop]
    imgLogo: frame.logo
    backgroundImage: frame.background
    txtTitle: title
    txtDescription: description
    btnFirst: claim

    PosterFrame {
        id: frame
        logo.placeholder: root.welcome ? "reward-gift" : "popup-megaphone"

        ColumnCard {
            color: root.welcome ? Theme.text : Theme.clear

            DialogTitle { id: title; color: root.ink; Layout.topMargin: Theme.step }
            DialogText { id: description; color: root.ink }
        }
        SecondaryButton { id: claim; color: root.welcome ? Theme.action : Theme.grass; ink: root.ink }
    }
}
