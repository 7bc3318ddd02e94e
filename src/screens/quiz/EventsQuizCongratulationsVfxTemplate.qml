import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Quiz

// The celebration of the quiz's prize: paper thrown up around the total.
EventsQuizCongratulationsVfx {
    id: root

    txtEarningsTotal: total
    anchors.fill: parent

    Scrim {}
    Confetti { anchors.centerIn: parent; progress: root.progress }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap

        IconDisc { icon: "emoji_events"; tone: Theme.gold; size: 200; Layout.alignment: Qt.AlignHCenter }
        Title { textKey: "TXT_QUIZ_BRAVO"; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Figure { id: total; color: Theme.action; Layout.alignment: Qt.AlignHCenter }
    }
}
