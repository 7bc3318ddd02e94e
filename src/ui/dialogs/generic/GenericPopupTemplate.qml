import QtQuick
import Kestrova.Ui

GenericPopup {
    containerParent: card.column
    anchors.fill: parent

    Item {
        anchors.fill: parent
        visible: card.column.children.length > 0

        Scrim {}
        DialogCard { id: card }
    }
}
