import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

// One answer; once chosen it turns green when right and red when wrong.
ViewBtnAnswerDailyQuestion {
    id: root

    btn: button
    txtContent: text
    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    CardButton {
        id: button
        anchors.fill: parent
        text: text.text
        color: root.verdict === 1 ? Theme.grass : root.verdict === 2 ? Theme.danger : Theme.raised

        Strong {
            id: text
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            horizontalAlignment: Text.AlignHCenter
            shrink: true
        }
    }
}
