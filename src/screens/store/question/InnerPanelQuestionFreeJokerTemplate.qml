import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

// The free joker's question with its answers, and the advert that adds to the week's budget.
InnerPanelQuestionFreeJoker {
    id: root

    txtQuestion: question
    txtAdditionalBudgetEarnedTitle: earned
    btnAds: advert
    answerContent: answers
    resultPanel: answered
    btnClose: close
    anchors.fill: parent

    ColumnLayout {
        anchors { fill: parent; margins: Theme.edge }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true

            Heading { textKey: "TXT_QUESTION_FREE_JOKER_TITLE"; Layout.fillWidth: true }
            CloseButton { id: close }
        }
        Card {
            color: Theme.surface
            radius: Theme.radiusLarge
            Layout.fillWidth: true
            Layout.preferredHeight: body.implicitHeight + 2 * Theme.padding

            ColumnLayout {
                id: body
                anchors { fill: parent; margins: Theme.padding }
                spacing: Theme.gap

                IconDisc { icon: "quiz"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                Paragraph { id: question; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.strongSize }
                Pill { id: answered; icon: "check_circle"; textKey: "TXT_QUESTION_FREE_JOKER_ANSWERED"; ink: Theme.muted; color: Theme.raised; Layout.alignment: Qt.AlignHCenter }
            }
        }
        ColumnLayout { id: answers; spacing: Theme.gap; Layout.fillWidth: true }
        Spacer { Layout.fillHeight: true }
        Card {
            color: Theme.raised
            radius: Theme.radius
            Layout.fillWidth: true
            Layout.preferredHeight: extra.implicitHeight + 2 * Theme.padding

            ColumnLayout {
                id: extra
                anchors { fill: parent; margins: Theme.padding }
                spacing: Theme.gap

                Strong { id: earned; wrap: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
                SecondaryButton {
                    id: advert
                    textKey: root.advertShowing ? "TXT_QUESTION_FREE_JOKER_ADVERT_WAIT" : "TXT_QUESTION_FREE_JOKER_ADVERT"
                    icon: root.advertShowing ? "hourglass_top" : "smart_display"
                }
            }
        }
    }
}
