import QtQuick
import Kestrova.Screens.Customisation

ColorScroller {
    id: root
    scroller: strip.list
    nextButton: strip.next
    previousButton: strip.previous
    readonly property real cell: 180
    cellViewSize: cell
    implicitHeight: strip.implicitHeight

    StripLook { id: strip; anchors.fill: parent; cellSize: root.cell }
}
