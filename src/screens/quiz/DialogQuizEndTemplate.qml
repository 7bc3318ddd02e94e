import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Quiz

// The end of the quiz over its screen.
DialogQuizEnd {
    id: root

    txtQuizEndedTitle: title
    txtQuestionIsDoneCount: done
    txtEarnedBudget: earned
    txtQuizEndedCode: codePill.label
    txtQuizEndedWrong: wrong
    objClosedOne: done
    objClosedtwo: earnedCard
    objClosedThree: couponArea
    btnCoupon: coupon

    DialogFrame {
        icon: "emoji_events"
        tone: Dialog.Reward

        DialogTitle { id: title }
        DialogText { id: done }
        DialogText { id: wrong; visible: false; textKey: "TXT_DIALOG_QUIZ_NO_CORRECT" }
        ColumnCard {
            id: earnedCard
            color: Theme.raised
            Caption { textKey: "TXT_DIALOG_QUIZ_EARNED_TITLE"; Layout.alignment: Qt.AlignHCenter }
            Heading { id: earned; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        }
        ColumnLayout {
            id: couponArea
            Layout.fillWidth: true
            spacing: Theme.step

            Caption { textKey: "TXT_DIALOG_QUIZ_COUPON_TITLE"; Layout.alignment: Qt.AlignHCenter }
            Pill { id: codePill; icon: "confirmation_number"; ink: Theme.action; color: Theme.raised; Layout.alignment: Qt.AlignHCenter }
            PrimaryButton { id: coupon; icon: "redeem"; textKey: "TXT_DIALOG_QUIZ_USE_COUPON" }
        }
    }
}
