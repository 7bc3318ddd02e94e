import QtQuick
import Kestrova.Ui
import Kestrova.Screens.MatchCentre

PanelMatchCenter {
    id: root

    contentPanel: content
    navbarTopPanelMatchCenter: tabs
    headerParent: header

    Backdrop {}
    Item { id: header; width: root.width; height: Theme.headerHeight }
    NavbarTopPanelMatchCenterTemplate {
        id: tabs
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: Theme.edge; rightMargin: Theme.edge }
    }
    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: Theme.gap }
    }
}
