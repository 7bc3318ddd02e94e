import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Rewards
import Kestrova.Ui

TutorialBudgetDialog {
    id: root

    okButton: frame.okButton
    ball: frame.ball
    content: frame.card
    textBudget: amount
    flyingAmount: copy

    RewardFrame {
        id: frame
        art: "reward-budget"
        texts: [
            Figure { id: amount; color: Theme.gold; font.pixelSize: Theme.heroSize; Layout.alignment: Qt.AlignHCenter },
            DialogTitle { text: root.title },
            DialogText { text: root.description }
        ]
    }
    Figure { id: copy; visible: false; text: amount.text; color: Theme.gold; font.pixelSize: Theme.heroSize }
}
