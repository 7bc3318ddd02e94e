import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// The look of every mission card: its ground, logo and texts over a tappable card, the second button at the right
// and, in `extra`, what a kind adds beside the texts.
CardButton {
    id: root

    property bool completed: false
    property bool secondShown: false
    default property alias extra: extras.data
    readonly property alias ground: groundPicture
    readonly property alias groundDone: donePicture
    readonly property alias logo: logoPicture
    readonly property alias title: titleText
    readonly property alias description: descriptionText
    readonly property alias second: secondButton
    readonly property alias body: content

    Layout.fillWidth: true
    implicitHeight: Math.max(content.implicitHeight + 2 * Theme.padding, 2 * Theme.rowHeight)
    text: titleText.text
    color: Theme.surface

    Item {
        anchors.fill: parent
        opacity: root.completed ? 0.4 : 1

        Picture { id: groundPicture; anchors.fill: parent; art: "mission-ground"; fit: Picture.Cover; radius: Theme.radius; visible: !root.completed }
        Picture { id: donePicture; anchors.fill: parent; art: "mission-done"; fit: Picture.Cover; radius: Theme.radius; visible: root.completed }
        RowLayout {
            id: content
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            Picture { id: logoPicture; Layout.preferredWidth: 168; Layout.preferredHeight: 168; placeholder: "placeholder-picture"; radius: Theme.radiusSmall }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.step

                Strong { id: titleText; Layout.fillWidth: true; rich: true; wrap: true; maximumLineCount: 2 }
                Caption { id: descriptionText; Layout.fillWidth: true; rich: true; wrap: true; maximumLineCount: 3 }
                Item { id: extras; Layout.fillWidth: true; implicitHeight: childrenRect.height; visible: children.length > 0 }
            }
            SmallButton { id: secondButton; textKey: "TXT_VIEW_MISSIONS_GO"; visible: root.secondShown }
            Icon { name: root.completed ? "check_circle" : "chevron_right"; size: 60; color: root.completed ? Theme.action : Theme.muted }
        }
    }
}
