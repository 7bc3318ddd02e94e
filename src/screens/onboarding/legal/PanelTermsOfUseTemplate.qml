import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Onboarding

PanelTermsOfUse {
    btnBackToPrevPanel: page.backButton
    anchors.fill: parent
    z: 10

    NoticePage {
        id: page
        titleKey: "TXT_TERMS_TITLE"

        Paragraph { textKey: "TXT_TERMS_INTRO" }
        NoticeSection { titleKey: "TXT_TERMS_SERVICE_TITLE"; textKey: "TXT_TERMS_SERVICE" }
        NoticeSection { titleKey: "TXT_TERMS_ACCOUNT_TITLE"; textKey: "TXT_TERMS_ACCOUNT" }
        NoticeSection { titleKey: "TXT_TERMS_FAIR_PLAY_TITLE"; textKey: "TXT_TERMS_FAIR_PLAY" }
        NoticeSection { titleKey: "TXT_TERMS_PURCHASES_TITLE"; textKey: "TXT_TERMS_PURCHASES" }
        NoticeSection { titleKey: "TXT_TERMS_CHANGES_TITLE"; textKey: "TXT_TERMS_CHANGES" }
        NoticeSection { titleKey: "TXT_TERMS_ENDING_TITLE"; textKey: "TXT_TERMS_ENDING" }
    }
}
