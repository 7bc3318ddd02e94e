import QtQuick
import Kestrova.Screens.Daily

// The survey's question and its options.
InnerPanelSurvey {
    txtQuestion: page.question
    answerContent: page.choices
    resultPanel: page.result
    _btnClose: page.closeButton
    anchors.fill: parent

    QuestionPage { id: page; titleKey: "TXT_PANEL_SURVEY_TITLE" }
}
