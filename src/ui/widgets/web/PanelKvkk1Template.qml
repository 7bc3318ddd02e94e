import QtQuick
import Kestrova.Ui

PanelKvkk1 {
    id: root
    readonly property BasePanel screen: root.parent as BasePanel

    btnBackToPrevPanel: bar.backButton
    anchors.fill: parent
    z: 10

    Backdrop {}
    PageBar { id: bar; titleKey: "TXT_DATA_NOTICE_TITLE" }
    ScrollColumn {
        anchors { fill: parent; topMargin: bar.height }
        sidePadding: Theme.edge
        endPadding: Theme.edge + (root.screen && root.screen.hasNavbar ? Theme.navbarHeight : 0)

        Paragraph { textKey: "TXT_DATA_NOTICE_INTRO" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_WHAT_TITLE"; textKey: "TXT_DATA_NOTICE_WHAT_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_WHY_TITLE"; textKey: "TXT_DATA_NOTICE_WHY_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_SHARING_TITLE"; textKey: "TXT_DATA_NOTICE_SHARING_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_KEEPING_TITLE"; textKey: "TXT_DATA_NOTICE_KEEPING_TEXT" }
        NoticeSection { titleKey: "TXT_DATA_NOTICE_RIGHTS_TITLE"; textKey: "TXT_DATA_NOTICE_RIGHTS_TEXT" }
    }
}
