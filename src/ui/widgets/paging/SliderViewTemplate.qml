import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

SliderView {
    id: root
    pageView: view
    implicitWidth: 984
    implicitHeight: 582 + Theme.edge
    Layout.fillWidth: true

    PageView { id: view; anchors { fill: parent; bottomMargin: Theme.edge } spacing: Theme.gap }
    PageDots { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } count: view.count; current: root.currentIndex }
}
