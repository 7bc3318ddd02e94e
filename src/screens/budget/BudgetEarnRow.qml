import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// The look of a row of the budget screen: the source's picture, its title and description, what it has earned this
// week, and its button. `extra` holds what a kind adds under the texts.
Card {
    id: root

    property bool added: false
    property alias buttonKey: earn.textKey
    default property alias extra: extras.data
    readonly property alias icon: picture
    readonly property alias title: titleText
    readonly property alias description: descriptionText
    readonly property alias amount: amountPill.label
    readonly property alias button: earn
    readonly property alias pictureRow: pictures

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.surface

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Row {
                id: pictures
                spacing: Theme.step
                Picture { id: picture; width: 168; height: 168; placeholder: "placeholder-picture"; radius: Theme.radiusSmall }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                Strong { id: titleText; Layout.fillWidth: true; wrap: true; maximumLineCount: 2 }
                Caption { id: descriptionText; Layout.fillWidth: true; wrap: true; maximumLineCount: 3 }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Pill { id: amountPill; icon: "add_circle"; ink: Theme.action; visible: root.added }
            Pill { icon: "hourglass_empty"; textKey: "TXT_VIEW_BUDGET_MANAGEMENT_NOT_ADDED"; ink: Theme.muted; visible: !root.added }
            Item { Layout.fillWidth: true }
            Row { id: extras; spacing: Theme.step }
            FilledButton { id: earn; textKey: "TXT_VIEW_BUDGET_MANAGEMENT_EARN_BTN"; color: Theme.action }
        }
    }
}
