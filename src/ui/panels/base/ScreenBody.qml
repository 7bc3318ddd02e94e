import QtQuick
import Kestrova.Ui

// The part of a screen between its header bar and the bottom navigation bar. It is a direct child of the panel.
// Screens are see-through, so one that lies over another puts a Backdrop or a Scrim before it.
Item {
    id: body

    readonly property BasePanel panel: body.parent as BasePanel
    // The space at the left and the right; 0 for content that runs from edge to edge.
    property real sideMargin: Theme.edge

    anchors.fill: parent
    anchors.leftMargin: body.sideMargin
    anchors.rightMargin: body.sideMargin
    anchors.topMargin: body.panel && body.panel.hasHeader ? Theme.headerHeight : 0
    anchors.bottomMargin: body.panel && body.panel.hasNavbar ? Theme.navbarHeight : 0
}
