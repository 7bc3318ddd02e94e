import QtQuick
import QtQuick.Layouts
import Kestrova.Ui
import Kestrova.Screens.Predictions

PanelSeer {
    id: root

    content: cards
    summaryPlace: summary
    headerParent: header

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        ColumnLayout {
            anchors { fill: parent; topMargin: Theme.step; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Item { id: cards; Layout.fillWidth: true; Layout.fillHeight: true }
            ColumnLayout { id: summary; spacing: 0; Layout.fillWidth: true; Layout.fillHeight: false }
        }
    }
}
