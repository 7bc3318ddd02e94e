import QtQuick
import Kestrova.Screens.Rewards
import Kestrova.Ui

LegendRewardDialog {
    okButton: frame.okButton
    ball: frame.ball
    content: frame.card

    RewardFrame {
        id: frame
        art: "joker-legend"
        texts: [
            DialogTitle { textKey: "TXT_REWARD_LEGEND_TITLE" },
            DialogText { textKey: "PRODUCT_LEGEND_DESC" }
        ]
    }
}
