import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelGameRules {
    btnBack: page.backButton
    anchors.fill: parent

    NoticePage {
        id: page
        titleKey: "TXT_RULES_TITLE"

        Paragraph { textKey: "TXT_RULES_INTRO" }
        NoticeSection { titleKey: "TXT_RULES_SQUAD_TITLE"; textKey: "TXT_RULES_SQUAD" }
        NoticeSection { titleKey: "TXT_RULES_BUDGET_TITLE"; textKey: "TXT_RULES_BUDGET" }
        NoticeSection { titleKey: "TXT_RULES_CLUBS_TITLE"; textKey: "TXT_RULES_CLUBS" }
        NoticeSection { titleKey: "TXT_RULES_CAPTAIN_TITLE"; textKey: "TXT_RULES_CAPTAIN" }
        NoticeSection { titleKey: "TXT_RULES_BENCH_TITLE"; textKey: "TXT_RULES_BENCH" }
        NoticeSection { titleKey: "TXT_RULES_POINTS_TITLE"; textKey: "TXT_RULES_POINTS" }
        NoticeSection { titleKey: "TXT_RULES_BONUS_TITLE"; textKey: "TXT_RULES_BONUS" }
        NoticeSection { titleKey: "TXT_RULES_COACH_TITLE"; textKey: "TXT_RULES_COACH" }
        NoticeSection { titleKey: "TXT_RULES_JOKERS_TITLE"; textKey: "TXT_RULES_JOKERS" }
        NoticeSection { titleKey: "TXT_RULES_DEADLINE_TITLE"; textKey: "TXT_RULES_DEADLINE" }
    }
}
