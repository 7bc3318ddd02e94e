import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A dropdown as a field of a form, under its label.
ViewDropdown {
    id: root

    btn: button
    implicitWidth: Theme.touch * 4
    implicitHeight: parts.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: parts
        width: root.width
        spacing: Theme.step

        Caption { visible: root.txtLabel !== ""; text: root.txtLabel; Layout.fillWidth: true }
        CardButton {
            id: button
            text: root.text
            interactable: !root.disabled
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.buttonHeight

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.padding
                anchors.rightMargin: Theme.gap

                Body { text: root.text; color: button.interactable ? Theme.text : Theme.disabled; Layout.fillWidth: true }
                Icon { name: "expand_more"; color: button.interactable ? Theme.muted : Theme.disabled }
            }
        }
    }
}
