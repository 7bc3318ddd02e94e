import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Daily

// A question, its answers, and the advert that earns more budget. Each variant is a row of texts: the question of the
// day, then the store's question for the free joker.
InnerPanelQuestion {
    id: root

    readonly property var texts: [
        {title: "TXT_PANEL_QUESTION_TITLE", answered: "TXT_PANEL_QUESTION_ANSWERED", advert: "TXT_PANEL_QUESTION_ADVERT_BUTTON", wait: "TXT_PANEL_QUESTION_ADVERT_WAIT"},
        {title: "TXT_QUESTION_FREE_JOKER_TITLE", answered: "TXT_QUESTION_FREE_JOKER_ANSWERED", advert: "TXT_QUESTION_FREE_JOKER_ADVERT", wait: "TXT_QUESTION_FREE_JOKER_ADVERT_WAIT"}
    ][root.variant]

    txtQuestion: page.question
    txtAdditionalBudgetEarnedTitle: earnTitle
    btnAds: advert
    answerContent: page.choices
    resultPanel: page.result
    _btnClose: page.closeButton
    anchors.fill: parent

    QuestionPage {
        id: page
        titleKey: root.texts.title
        resultKey: root.texts.answered

        ColumnCard {
            Strong { id: earnTitle; Layout.fillWidth: true; wrap: true }
            Caption { textKey: "TXT_PANEL_QUESTION_ADVERT_TEXT"; Layout.fillWidth: true; wrap: true }
            PrimaryButton {
                id: advert
                textKey: root.adAvailable ? root.texts.advert : root.texts.wait
                icon: root.adAvailable ? "smart_display" : "hourglass_top"
            }
        }
    }
}
