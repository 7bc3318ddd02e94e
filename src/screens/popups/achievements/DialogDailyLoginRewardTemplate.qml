import QtQuick
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogDailyLoginReward {
    OfferFrame {
        Celebration { art: "reward-budget" }
        DialogTitle { textKey: "TXT_DAILY_LOGIN_REWARD_TITLE" }
        DialogText { textKey: "TXT_DAILY_LOGIN_REWARD_DESCRIPTION" }
    }
}
