import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelAwards {
    btnBack: page.backButton
    anchors.fill: parent

    NoticePage {
        id: page
        titleKey: "TXT_AWARDS_TITLE"

        Paragraph { textKey: "TXT_AWARDS_INTRO" }
        NoticeSection { titleKey: "TXT_AWARDS_BADGES_TITLE"; textKey: "TXT_AWARDS_BADGES" }
        NoticeSection { titleKey: "TXT_AWARDS_CODES_TITLE"; textKey: "TXT_AWARDS_CODES" }
        NoticeSection { titleKey: "TXT_AWARDS_JOKERS_TITLE"; textKey: "TXT_AWARDS_JOKERS" }
        NoticeSection { titleKey: "TXT_AWARDS_BUDGET_TITLE"; textKey: "TXT_AWARDS_BUDGET" }
        NoticeSection { titleKey: "TXT_AWARDS_RANKING_TITLE"; textKey: "TXT_AWARDS_RANKING" }
    }
}
