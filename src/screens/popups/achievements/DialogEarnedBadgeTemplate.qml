import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogEarnedBadge {
    pages: swipe
    btnClose: frame.closeButton

    DialogFrame {
        id: frame
        closable: true
        card.color: Theme.clear
        card.padding: 0

        DialogBadgeScrollSwipe {
            id: swipe
            pageView: view
            Layout.fillWidth: true
            Layout.preferredHeight: 1140

            PageView { id: view; anchors.fill: parent; spacing: Theme.edge }
        }
        PageDots { visible: view.count > 1; count: view.count; current: swipe.index; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.step }
    }
    Confetti {
        x: frame.width / 2
        y: frame.card.y + 450

        NumberAnimation on progress { from: 0; to: 1; duration: 2200 }
    }
}
