import QtQuick
import Kestrova.Screens.Store
import Kestrova.Ui

// The free joker's question, on the whole screen as the question of the day is.
PanelQuestionFreeJoker {
    content: body
    anchors.fill: parent

    Backdrop {}
    Item { id: body; anchors.fill: parent }
}
