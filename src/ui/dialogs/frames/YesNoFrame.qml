import QtQuick
import Kestrova.Ui

// The whole look of a DialogYesNo. Its children go between the description and the buttons.
DialogFrame {
    id: frame

    readonly property DialogYesNo question: frame.parent as DialogYesNo

    icon: frame.question.icon
    tone: frame.question.tone
    title: frame.question.title
    description: frame.question.description
    closable: frame.question.closable
    buttons: [
        SecondaryButton { id: no; text: frame.question.txtButtonNo },
        SecondaryButton {
            id: yes
            text: frame.question.txtButtonYes
            color: frame.tone === Dialog.Danger ? Theme.danger : Theme.action
        }
    ]

    YesNoParts { yes: yes; no: no; close: frame.closeButton }
}
