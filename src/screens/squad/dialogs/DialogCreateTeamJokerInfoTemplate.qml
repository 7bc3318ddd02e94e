import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Squad

DialogCreateTeamJokerInfo {
    id: root

    btnOk: buy
    btnClosed: frame.closeButton
    btnBackdrop: frame.backdrop

    DialogFrame {
        id: frame
        closable: true

        Item {
            implicitWidth: 400
            implicitHeight: 400
            Layout.alignment: Qt.AlignHCenter

            Rectangle { anchors.fill: parent; radius: 200; color: Theme.alpha(Theme.gold, 0.1) }
            Picture { anchors { fill: parent; margins: -Theme.edge } visible: root.shining; art: "reward-shine" }
            Picture { anchors { fill: parent; margins: Theme.edge } art: root.art }
        }
        DialogTitle { text: root.title; color: Theme.gold; Layout.topMargin: Theme.step }
        DialogText { text: root.description }
        GoldButton { id: buy; visible: root.hasProduct; text: root.btnText; Layout.topMargin: Theme.gap }
    }
}
