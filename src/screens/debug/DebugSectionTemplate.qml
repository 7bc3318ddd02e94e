import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Debug

DebugSection {
    id: root

    Layout.fillWidth: true
    implicitHeight: card.implicitHeight
    rows: card.column

    ColumnCard {
        id: card
        width: root.width

        Strong { text: root.title; color: Theme.info; shrink: true; Layout.fillWidth: true }
    }
}
