import QtQuick
import QtQuick.Layouts
import Kestrova.Screens.Store
import Kestrova.Ui

PanelStore {
    id: root

    headerParent: header
    contentView: page.column
    middleView: page
    viewStoreEmpty: empty
    scrollBusController: bus

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    ScreenBody {
        ScrollColumn {
            id: page
            anchors.fill: parent
            startPadding: Theme.step
            endPadding: Theme.edge
        }
        ColumnLayout {
            id: empty
            visible: false
            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

            Icon { name: "storefront"; size: 3 * Theme.touch; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
            Title { textKey: "TXT_STORE_EMPTY_TITLE"; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Paragraph { textKey: "TXT_STORE_EMPTY_DESC"; horizontalAlignment: Text.AlignHCenter }
        }
    }
    ScrollBusController { scrollRect: page; id: bus }
}
