pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui
import Kestrova.Screens.Suggestions

DialogFootballerPlayerForSuggestion {
    id: root

    backgroundImage: background
    swipeArea: swipe
    viewContent: pages
    nextButton: next
    backButton: back
    closeButton: close
    tmpPositionType: heading
    preAppearAnimations: FadeAnimation { targetTransform: root; duration: 0.2 }
    preDisappearAnimations: FadeAnimation { targetTransform: root; fromOpacity: 1; toOpacity: 0; duration: 0.14 }

    Backdrop {}
    Picture { id: background; anchors.fill: parent; fit: Picture.Cover }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.night, 0.55) }
            GradientStop { position: 0.6; color: Theme.night }
        }
    }
    DragArea {
        id: swipe
        anchors.fill: parent
        axes: Qt.Horizontal

        ColumnLayout {
            anchors { fill: parent; margins: Theme.edge; topMargin: Math.max(Theme.edge, (root.height - 1850) / 3) }
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(close.height, title.height)

                BackButton { id: back; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; visible: root.currentIndex > 0 }
                Pill { id: title; anchors.centerIn: parent; icon: "auto_fix_high"; textKey: "PLAYER_SUGGESTION_TITLE"; color: Theme.surface; ink: Theme.gold }
                CloseButton { id: close; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
            }
            Figure { id: heading; shrink: true; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true; Layout.topMargin: Theme.step }
            Item { id: pages; Layout.fillWidth: true; Layout.fillHeight: true }
            Row {
                spacing: Theme.step
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.step

                Repeater {
                    model: root.pageCount

                    Rectangle {
                        id: dot
                        required property int index

                        width: dot.index === root.currentIndex ? 60 : 20
                        height: 20
                        radius: 10
                        color: dot.index < root.currentIndex ? Theme.action : dot.index === root.currentIndex ? Theme.gold : Theme.text

                        Behavior on width { NumberAnimation { duration: Theme.quick } }
                    }
                }
            }
            PrimaryButton { id: next }
        }
    }
}
