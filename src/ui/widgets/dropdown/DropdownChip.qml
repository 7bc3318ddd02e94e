import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// A dropdown as a capsule as wide as its text, for bars. It does not show its label.
ViewDropdown {
    id: root

    property real maximumTextWidth: 360

    btn: button
    implicitWidth: parts.implicitWidth + Theme.padding + Theme.gap
    implicitHeight: Theme.chipHeight + Theme.step

    CardButton {
        id: button
        anchors.fill: parent
        radius: root.height / 2
        text: root.text
        interactable: !root.disabled

        RowLayout {
            id: parts
            x: Theme.padding
            height: root.height
            spacing: Theme.step / 2

            Body {
                text: root.text
                shrink: true
                font.weight: Font.DemiBold
                color: button.interactable ? Theme.text : Theme.disabled
                Layout.maximumWidth: root.maximumTextWidth
            }
            Icon { name: "expand_more"; color: button.interactable ? Theme.muted : Theme.disabled }
        }
    }
}
