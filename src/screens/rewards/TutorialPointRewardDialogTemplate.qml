import QtQuick
import Kestrova.Screens.Rewards
import Kestrova.Ui

TutorialPointRewardDialog {
    id: root

    okButton: frame.okButton
    ball: frame.ball
    content: frame.card
    panelButton: missions

    RewardFrame {
        id: frame
        art: "reward-points"
        texts: [
            DialogTitle { visible: !root.isSquadDialog; textKey: "TXT_DIALOG_CONGRATULATIONS_TITLE" },
            DialogText { textKey: root.isSquadDialog ? "TXT_REWARD_POINTS_WEEKLY" : "TXT_REWARD_POINTS_FIRST"; color: root.isSquadDialog ? Theme.text : Theme.muted }
        ]
        actions: SecondaryButton { id: missions; visible: root.isSquadDialog; icon: "flag"; textKey: "TXT_REWARD_TO_MISSIONS" }
    }
}
