import QtQuick
import Kestrova.Ui

// The look of a NoticePanel: a title bar with a back button over this item's children, which scroll.
Item {
    id: page

    default property alias items: column.items
    property alias titleKey: bar.titleKey
    readonly property alias backButton: bar.backButton
    // The screen below, whose navigation bar may be showing.
    readonly property BasePanel screen: (page.parent ? page.parent.parent : null) as BasePanel

    anchors.fill: parent

    Backdrop {}
    PageBar { id: bar }
    ScrollColumn {
        id: column
        anchors { fill: parent; topMargin: bar.height }
        sidePadding: Theme.edge
        endPadding: Theme.edge + (page.screen && page.screen.hasNavbar ? Theme.navbarHeight : 0)
    }
}
