import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogFirstThree {
    id: root

    txtTitle: title
    txtSubtitle: result
    txtDescription: description
    btnOk: ok

    DialogFrame {
        buttons: PrimaryButton { id: ok; textKey: "TXT_CONTINUE" }

        Celebration { art: root.ranked ? "popup-trophy" : "popup-podium" }
        DialogTitle { id: title }
        Card {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch

            Strong {
                id: result
                anchors { fill: parent; margins: Theme.gap }
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                shrink: true
            }
        }
        DialogText { id: description }
    }
}
