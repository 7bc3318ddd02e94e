import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelTermsOfUse {
    btnBackToPrevPanel: bar.backButton
    anchors.fill: parent
    z: 10

    Backdrop {}
    PageBar { id: bar; titleKey: "TXT_TERMS_TITLE" }

    ScrollColumn {
        anchors { fill: parent; topMargin: bar.height }
        sidePadding: Theme.edge
        // The screen below may have its navigation bar showing.
        endPadding: Theme.edge + Theme.navbarHeight

        Paragraph { textKey: "TXT_TERMS_INTRO" }
        NoticeSection { titleKey: "TXT_TERMS_SERVICE_TITLE"; textKey: "TXT_TERMS_SERVICE" }
        NoticeSection { titleKey: "TXT_TERMS_ACCOUNT_TITLE"; textKey: "TXT_TERMS_ACCOUNT" }
        NoticeSection { titleKey: "TXT_TERMS_FAIR_PLAY_TITLE"; textKey: "TXT_TERMS_FAIR_PLAY" }
        NoticeSection { titleKey: "TXT_TERMS_PURCHASES_TITLE"; textKey: "TXT_TERMS_PURCHASES" }
        NoticeSection { titleKey: "TXT_TERMS_CHANGES_TITLE"; textKey: "TXT_TERMS_CHANGES" }
        NoticeSection { titleKey: "TXT_TERMS_ENDING_TITLE"; textKey: "TXT_TERMS_ENDING" }
    }
}
