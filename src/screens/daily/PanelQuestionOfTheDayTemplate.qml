import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Daily
// The question of the day, its introduction first.

PanelQuestionOfTheDay {
    content: body
    anchors.fill: parent

    Backdrop {}
    Item { id: body; anchors.fill: parent }
}
