import QtQuick
import Kestrova.Screens.Daily

// The introduction of the weekly survey.
InnerPanelSurveyInfo {
    id: root

    _btnClose: intro.closeButton
    btnCompetitionConditions: intro.conditionsButton
    btnNowSeeQuestion: intro.seeButton
    anchors.fill: parent

    IntroCard {
        id: intro
        icon: "ballot"
        titleKey: "TXT_PANEL_SURVEY_INFO_TITLE"
        textKey: "TXT_PANEL_SURVEY_INFO_TEXT"
        empty: root.empty
        emptyTitleKey: "TXT_PANEL_SURVEY_NONE_TITLE"
        emptyTextKey: "TXT_PANEL_SURVEY_NONE_TEXT"
    }
}
