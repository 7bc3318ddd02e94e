import QtQuick
import Kestrova.Screens.Customisation

SpriteScroller {
    id: root
    scroller: strip.list
    nextButton: strip.next
    previousButton: strip.previous
    readonly property real cell: 200
    cellViewSize: cell
    implicitHeight: strip.implicitHeight

    StripLook { id: strip; anchors.fill: parent; cellSize: root.cell }
}
