import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The look of a choice: plain, red when wrong, green when right, gold when chosen in a survey.
CardButton {
    id: root

    property int mark: 0
    readonly property alias label: caption
    readonly property color tone: [Theme.raised, Theme.danger, Theme.action, Theme.gold][root.mark]

    Layout.fillWidth: true
    implicitHeight: Math.max(caption.implicitHeight + 2 * Theme.padding, Theme.touch + Theme.gap)
    text: caption.text
    color: root.mark === 0 ? Theme.raised : Theme.alpha(root.tone, 0.3)
    selected: root.mark !== 0
    accent: root.tone

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        spacing: Theme.gap

        Body { id: caption; Layout.fillWidth: true; wrap: true; maximumLineCount: 3 }
        Icon {
            name: ["radio_button_unchecked", "cancel", "check_circle", "radio_button_checked"][root.mark]
            size: 60
            color: root.mark === 0 ? Theme.muted : root.tone
        }
    }
}
