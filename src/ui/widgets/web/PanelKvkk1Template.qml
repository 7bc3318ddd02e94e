import QtQuick
import Kestrova.Ui

PanelKvkk1 {
    btnBackToPrevPanel: page.backButton
    anchors.fill: parent
    z: 10

    NoticePage {
        id: page
        titleKey: "TXT_DATA_NOTICE_TITLE"

        Paragraph { textKey: "TXT_DATA_NOTICE_INTRO" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_WHAT_TITLE"; textKey: "TXT_DATA_NOTICE_WHAT_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_WHY_TITLE"; textKey: "TXT_DATA_NOTICE_WHY_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_SHARING_TITLE"; textKey: "TXT_DATA_NOTICE_SHARING_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_KEEPING_TITLE"; textKey: "TXT_DATA_NOTICE_KEEPING_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_RIGHTS_TITLE"; textKey: "TXT_DATA_NOTICE_RIGHTS_TEXT" }
    }
}
