import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Settings

PanelContactFaqNew {
    btnBack: page.backButton
    anchors.fill: parent

    NoticePage {
        id: page
        titleKey: "TXT_FAQ_TITLE"

        NoticeSection { titleKey: "TXT_FAQ_START_TITLE"; textKey: "TXT_FAQ_START" }
        NoticeSection { titleKey: "TXT_FAQ_SAVE_TITLE"; textKey: "TXT_FAQ_SAVE" }
        NoticeSection { titleKey: "TXT_FAQ_CHANGE_TITLE"; textKey: "TXT_FAQ_CHANGE" }
        NoticeSection { titleKey: "TXT_FAQ_NOT_PLAYING_TITLE"; textKey: "TXT_FAQ_NOT_PLAYING" }
        NoticeSection { titleKey: "TXT_FAQ_POINTS_WHEN_TITLE"; textKey: "TXT_FAQ_POINTS_WHEN" }
        NoticeSection { titleKey: "TXT_FAQ_BUDGET_TITLE"; textKey: "TXT_FAQ_BUDGET" }
        NoticeSection { titleKey: "TXT_FAQ_JOKERS_TITLE"; textKey: "TXT_FAQ_JOKERS" }
        NoticeSection { titleKey: "TXT_FAQ_ACCOUNT_TITLE"; textKey: "TXT_FAQ_ACCOUNT" }
        NoticeSection { titleKey: "TXT_FAQ_LANGUAGE_TITLE"; textKey: "TXT_FAQ_LANGUAGE" }
        NoticeSection { titleKey: "TXT_FAQ_CODES_TITLE"; textKey: "TXT_FAQ_CODES" }
    }
}
