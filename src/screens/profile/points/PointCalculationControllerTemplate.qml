import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Profile

// The weekly point, or the sign that it is still being calculated, one over the other.
PointCalculationController {
    id: root

    property alias font: points.font
    property alias color: points.color

    pointGroup: pointLayer
    calculationGroup: calculating
    arrowTransform: arrow
    weeklyPointText: points
    implicitWidth: points.implicitWidth
    implicitHeight: points.implicitHeight

    Item {
        id: pointLayer
        anchors.fill: parent

        Heading { id: points; anchors.fill: parent; color: Theme.action }
    }
    Item {
        id: calculating
        anchors.fill: parent
        opacity: 0

        Icon { id: arrow; anchors.centerIn: parent; name: "autorenew"; size: 60; color: Theme.gold }
    }
}
