import QtQuick
import Kestrova.Screens.Daily

// The introduction of the question of the day.
InnerPanelQuestionInfo {
    id: root

    _btnClose: intro.closeButton
    btnCompetitionConditions: intro.conditionsButton
    btnNowSeeQuestion: intro.seeButton
    anchors.fill: parent

    IntroCard {
        id: intro
        icon: "quiz"
        titleKey: "TXT_PANEL_QUESTION_INFO_TITLE"
        textKey: "TXT_PANEL_QUESTION_INFO_TEXT"
        empty: root.empty
        emptyTitleKey: "TXT_PANEL_QUESTION_NONE_TITLE"
        emptyTextKey: "TXT_PANEL_QUESTION_NONE_TEXT"
    }
}
