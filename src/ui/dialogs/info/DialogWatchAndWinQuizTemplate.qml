import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

DialogWatchAndWinQuiz {
    id: root

    YesNoFrame {
        Pill {
            visible: root.counterString !== ""
            icon: "play_circle"
            text: root.counterString
            ink: Theme.gold
            color: Theme.surface
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
