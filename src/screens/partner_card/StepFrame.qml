import QtQuick
import QtQuick.Layouts
import Kestrova.Ui

// The look of a step of the partner card: its ground, its number or a tick once done, its title, and below them what
// the step shows in its present look.
Item {
    id: root

    property alias number: numberBadge.text
    property alias titleKey: title.textKey
    default property alias parts: body.data
    readonly property alias ground: groundCard
    readonly property alias numberMark: numberBadge
    readonly property alias doneMark: doneDisc

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.padding

    Card { id: groundCard; anchors.fill: parent; color: Theme.surface; radius: Theme.radius; border.width: 2; border.color: Theme.line; opacity: 0.9 }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Item {
                Layout.preferredWidth: Theme.chipHeight
                Layout.preferredHeight: Theme.chipHeight

                Badge { id: numberBadge; anchors.centerIn: parent; ground: Theme.info }
                IconDisc { id: doneDisc; anchors.centerIn: parent; icon: "check"; tone: Theme.action; size: Theme.chipHeight; visible: false }
            }
            Strong { id: title; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
        }
        ColumnLayout { id: body; Layout.fillWidth: true; spacing: Theme.gap }
    }
}
