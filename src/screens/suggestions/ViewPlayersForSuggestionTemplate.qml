import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Suggestions

ViewPlayersForSuggestion {
    id: root

    viewContent: cards.column
    width: root.parent ? root.parent.width : 0
    height: root.parent ? root.parent.height : 0

    ScrollColumn {
        id: cards
        anchors.centerIn: parent
        width: root.width
        height: Math.min(cards.contentSize, root.height)
        scrollEnabled: cards.contentSize > root.height
    }
}
