import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

ViewDropdownOption {
    id: root
    btn: button
    width: root.parent ? root.parent.width : 0
    height: Theme.touch

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }

    CardButton {
        id: button
        anchors.fill: parent
        text: root.text
        selected: root.isSelected
        color: root.isSelected ? Theme.alpha(Theme.action, 0.1) : Theme.surface

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
            spacing: Theme.gap

            Rectangle { visible: root.swatch.a > 0; implicitWidth: 60; implicitHeight: 60; radius: 30; color: root.swatch }
            Body { text: root.text; font.weight: root.isSelected ? Font.DemiBold : Font.Normal; Layout.fillWidth: true }
            Caption { visible: root.pointText !== ""; text: root.pointText }
            Icon { visible: root.isSelected; name: "check"; color: Theme.action }
        }
    }
}
