import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Daily
// The weekly survey, straight on its question.

PanelSurvey {
    content: body
    anchors.fill: parent

    Backdrop {}
    Item { id: body; anchors.fill: parent }
}
