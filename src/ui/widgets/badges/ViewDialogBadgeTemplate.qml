import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

ViewDialogBadge {
    id: root
    readonly property color tone: [Theme.danger, Theme.action, Theme.info][root.badgeColor]

    txtBadgeTitle: title
    txtBadgeDescription: description
    imgBadgeSprite: badge
    btnContinue: next
    implicitWidth: 912
    implicitHeight: 1140

    Card { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.raised }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.edge }
        spacing: Theme.gap

        DialogTitle { textKey: "TXT_DIALOG_CONGRATULATIONS_TITLE"; color: root.tone }
        Item {
            id: stage
            readonly property real side: Math.min(stage.width, stage.height)

            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                anchors.centerIn: parent
                width: stage.side
                height: stage.side
                art: "badge-rays"
                tint: root.tone
                RotationAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 40000; loops: Animation.Infinite }
            }
            Picture { id: badge; anchors.centerIn: parent; width: stage.side * 0.62; height: badge.width; placeholder: "placeholder-badge" }
        }
        DialogTitle { id: title; font.pixelSize: Theme.headingSize }
        DialogText { id: description }
        PrimaryButton { id: next; textKey: "TXT_CONTINUE"; Layout.topMargin: Theme.step }
    }
}
