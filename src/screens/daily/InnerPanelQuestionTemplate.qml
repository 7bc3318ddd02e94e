import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Daily

// The question of the day, its answers, and the advert that earns more budget.
InnerPanelQuestion {
    id: root

    txtQuestion: page.question
    txtAdditionalBudgetEarnedTitle: earnTitle
    btnAds: advert
    answerContent: page.choices
    resultPanel: page.result
    _btnClose: page.closeButton
    anchors.fill: parent

    QuestionPage {
        id: page
        titleKey: "TXT_PANEL_QUESTION_TITLE"

        ColumnCard {
            Strong { id: earnTitle; Layout.fillWidth: true; wrap: true }
            Caption { textKey: "TXT_PANEL_QUESTION_ADVERT_TEXT"; Layout.fillWidth: true; wrap: true }
            PrimaryButton {
                id: advert
                textKey: root.adAvailable ? "TXT_PANEL_QUESTION_ADVERT_BUTTON" : "TXT_PANEL_QUESTION_ADVERT_WAIT"
                icon: root.adAvailable ? "smart_display" : "hourglass_top"
            }
        }
    }
}
