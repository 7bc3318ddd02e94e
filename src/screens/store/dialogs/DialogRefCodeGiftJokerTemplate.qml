import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Screens.Store
import Kestrova.Ui

// A referral's gift: one joker or a pair to choose, or the triple pack, and the button that takes it.
DialogRefCodeGiftJoker {
    btnSelected: take
    btnClose: frame.closeButton
    objJokerSingle: singles
    btnSecondCaptain: secondCaptain
    btnFiveQuintet: greatQuintet
    btnGoldenSubstition: goldenSubstitute
    objJokerDouble: pairs
    btnGoldenSubstitionSecondCaptain: goldenCaptain
    btnSecondCaptainFiveQuintet: captainCard
    btnFiveQuintetnGoldenSubstition: substituteCard
    objJokerTriple: triple
    objNothing: nothing

    DialogFrame {
        id: frame
        closable: true
        icon: "redeem"
        tone: Dialog.Reward
        buttons: GoldButton { id: take; textKey: "TXT_GIFT_JOKER_TAKE"; icon: "check" }

        DialogTitle { textKey: "TXT_GIFT_JOKER_TITLE" }
        DialogText { textKey: "TXT_GIFT_JOKER_DESCRIPTION" }

        RowLayout {
            id: singles
            spacing: Theme.gap
            Layout.fillWidth: true

            GiftOption { id: secondCaptain; textKey: "TXT_GIFT_JOKER_SECOND_CAPTAIN"; art: "joker-second-captain" }
            GiftOption { id: greatQuintet; textKey: "TXT_GIFT_JOKER_GREAT_QUINTET"; art: "joker-great-quintet" }
            GiftOption { id: goldenSubstitute; textKey: "TXT_GIFT_JOKER_GOLDEN_SUBSTITUTE"; art: "joker-golden-substitute" }
        }
        RowLayout {
            id: pairs
            spacing: Theme.gap
            Layout.fillWidth: true

            GiftOption { id: goldenCaptain; textKey: "TXT_GIFT_JOKER_GOLDEN_CAPTAIN"; art: "joker-golden-substitute"; secondArt: "joker-second-captain" }
            GiftOption { id: captainCard; textKey: "TXT_GIFT_JOKER_CAPTAIN_CARD"; art: "joker-second-captain"; secondArt: "joker-protection-card" }
            GiftOption { id: substituteCard; textKey: "TXT_GIFT_JOKER_SUBSTITUTE_CARD"; art: "joker-golden-substitute"; secondArt: "joker-protection-card" }
        }
        ColumnLayout {
            id: triple
            spacing: Theme.step
            Layout.fillWidth: true

            Picture { art: "joker-pack"; Layout.preferredWidth: 240; Layout.preferredHeight: 240; Layout.alignment: Qt.AlignHCenter }
            DialogText { textKey: "TXT_GIFT_JOKER_TRIPLE" }
        }
        DialogText { id: nothing; textKey: "TXT_GIFT_JOKER_NOTHING"; color: Theme.muted }
    }
}
