pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

HeaderTabs {
    id: root

    readonly property real tabWidth: (root.width - 2 * Theme.step) / Math.max(1, root.titleKeys.length)

    implicitHeight: Theme.touch
    Layout.fillWidth: true

    Rectangle { anchors.fill: parent; radius: root.height / 2; color: Theme.surface }
    Rectangle {
        // Counted in tabs, so that only a new selection slides it.
        property real place: root.selectedTab

        x: Theme.step + place * root.tabWidth
        y: Theme.step
        width: root.tabWidth
        height: root.height - 2 * Theme.step
        radius: height / 2
        color: Theme.line

        Behavior on place { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }
    Repeater {
        model: root.titleKeys

        Button {
            id: tab

            required property int index
            required property string modelData

            x: Theme.step + tab.index * root.tabWidth
            width: root.tabWidth
            height: root.height
            textKey: tab.modelData
            selected: tab.index === root.selectedTab
            onClicked: root.tapTab(tab.index)

            Body {
                anchors.fill: parent
                anchors.margins: Theme.step
                horizontalAlignment: Text.AlignHCenter
                shrink: true
                text: tab.text
                font.weight: Font.DemiBold
                color: tab.selected || tab.pressed ? Theme.text : Theme.muted
            }
        }
    }
}
