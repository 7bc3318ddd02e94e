import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Rewards
import Kestrova.Ui

TutorialGreatRewardsDialog {
    okButton: ok

    DialogFrame {
        buttons: PrimaryButton { id: ok; textKey: "TXT_REWARD_WELCOME_START" }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 432

            Picture { anchors.centerIn: parent; width: 540; height: 540; art: "reward-shine" }
            Picture { anchors.centerIn: parent; width: 336; height: 336; art: "reward-gift" }
        }
        DialogTitle { textKey: "TXT_REWARD_WELCOME_TITLE" }
        DialogText { textKey: "TXT_REWARD_WELCOME_TEXT" }
    }
}
