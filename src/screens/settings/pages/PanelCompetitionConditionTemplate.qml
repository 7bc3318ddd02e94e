import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelCompetitionCondition {
    btnBack: page.backButton
    anchors.fill: parent

    NoticePage {
        id: page
        titleKey: "TXT_CONDITIONS_TITLE"

        Paragraph { textKey: "TXT_CONDITIONS_INTRO" }
        NoticeSection { titleKey: "TXT_CONDITIONS_WHO_TITLE"; textKey: "TXT_CONDITIONS_WHO" }
        NoticeSection { titleKey: "TXT_CONDITIONS_HOW_TITLE"; textKey: "TXT_CONDITIONS_HOW" }
        NoticeSection { titleKey: "TXT_CONDITIONS_PRIZES_TITLE"; textKey: "TXT_CONDITIONS_PRIZES" }
        NoticeSection { titleKey: "TXT_CONDITIONS_FAIR_TITLE"; textKey: "TXT_CONDITIONS_FAIR" }
        NoticeSection { titleKey: "TXT_CONDITIONS_CHANGES_TITLE"; textKey: "TXT_CONDITIONS_CHANGES" }
    }
}
