import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Quiz

// An answer: its letter and text on a card whose ground tells chosen, right and wrong apart.
ViewEventQuizAnswer {
    id: root

    btnAnswer: tap
    txtAnswer: answer
    txtAltarnative: letter
    objMask: mask
    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(Theme.rowHeight, answer.implicitHeight + 2 * Theme.gap)

    Button {
        id: tap
        anchors.fill: parent
        text: answer.text
        scale: tap.pressed && tap.interactable ? 0.98 : 1

        Card {
            anchors.fill: parent
            radius: Theme.radius
            color: root.look === ViewEventQuizAnswer.Correct ? Theme.alpha(Theme.action, 0.22)
                 : root.look === ViewEventQuizAnswer.Wrong ? Theme.alpha(Theme.danger, 0.22)
                 : root.look === ViewEventQuizAnswer.Now ? Theme.alpha(Theme.info, 0.22) : Theme.surface
            border.width: Theme.stroke
            border.color: root.look === ViewEventQuizAnswer.Correct ? Theme.action
                        : root.look === ViewEventQuizAnswer.Wrong ? Theme.danger
                        : root.look === ViewEventQuizAnswer.Now ? Theme.info : Theme.line

            Behavior on color { ColorAnimation { duration: 150 } }
        }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            Strong { id: letter; color: Theme.gold; Layout.preferredWidth: 72 }
            Body { id: answer; wrap: true; Layout.fillWidth: true }
            Icon {
                name: root.look === ViewEventQuizAnswer.Wrong ? "close" : "check"
                size: 60
                color: root.look === ViewEventQuizAnswer.Wrong ? Theme.danger : Theme.action
                visible: root.look === ViewEventQuizAnswer.Correct || root.look === ViewEventQuizAnswer.Wrong
            }
        }
        Rectangle { id: mask; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
    }
}
