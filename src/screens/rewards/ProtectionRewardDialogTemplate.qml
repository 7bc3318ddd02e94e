import QtQuick
import Kestrova.Screens.Rewards
import Kestrova.Ui

ProtectionRewardDialog {
    okButton: frame.okButton
    ball: frame.ball
    content: frame.card

    RewardFrame {
        id: frame
        art: "joker-protection-card"
        texts: [
            DialogTitle { textKey: "TXT_REWARD_PROTECTION_TITLE" },
            DialogText { textKey: "PRODUCT_PROTECTION_CARD_DESC" }
        ]
    }
}
