import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Quiz

// A step of the ladder: a numbered disc.
ViewEventsQuizCount {
    id: root

    txtAnswerCount: number
    Layout.preferredWidth: 76
    Layout.preferredHeight: 76

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.look === ViewEventsQuizCount.Correct ? Theme.action
             : root.look === ViewEventsQuizCount.Wrong ? Theme.danger
             : root.look === ViewEventsQuizCount.Now ? Theme.raised : Theme.surface
        border.width: root.look === ViewEventsQuizCount.Now ? Theme.stroke : 0
        border.color: Theme.info

        Behavior on color { ColorAnimation { duration: 200 } }
    }
    Small {
        id: number
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: root.look === ViewEventsQuizCount.Correct ? Theme.inkOn(Theme.action)
             : root.look === ViewEventsQuizCount.Wrong ? Theme.text
             : root.look === ViewEventsQuizCount.Now ? Theme.info : Theme.muted
    }
}
