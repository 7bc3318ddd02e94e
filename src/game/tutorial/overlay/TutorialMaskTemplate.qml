import QtQuick
import Kestrova.Ui
import Kestrova.Engine
import Kestrova.Game

// The overlay of a tutorial step: the dark layer with its holes, the pointing finger and the step's text.
TutorialMask {
    id: root

    backgroundScreen: shade
    fingerObject: finger
    dialogObject: dialog
    anchors.fill: parent

    TutorialShade {
        id: shade
        anchors.fill: parent
        color: Theme.night
        opacity: 0.8
        radius: Theme.radiusSmall
    }

    TutorialDialogCreator {
        id: dialog
        textBox: text
        textMeasure: measure
        width: root.width - Theme.edge * 4
        height: card.height
        // Where a step without a hole leaves it.
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        Rectangle {
            id: card
            width: parent.width
            height: measure.height + Theme.padding * 2
            radius: Theme.radius
            color: Theme.raised
            border.color: Theme.action
            border.width: Theme.stroke
        }
        Body {
            id: measure
            x: Theme.padding
            y: Theme.padding
            width: parent.width - Theme.padding * 2
            wrap: true
            rich: true
            horizontalAlignment: Text.AlignHCenter
            opacity: 0
        }
        Body {
            id: text
            x: Theme.padding
            y: Theme.padding
            width: parent.width - Theme.padding * 2
            wrap: true
            rich: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    TutorialFinger {
        id: finger
        clickFinger: tap
        swipeFinger: swipe

        // Drawn over the dialog. The art's fingertip is the middle of its top edge, which stands on this item's origin.
        Picture {
            id: tap
            art: "tutorial-finger-tap"
            width: Theme.buttonHeight
            height: Theme.buttonHeight * 1.25
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            transform: Translate { id: press }
            SequentialAnimation {
                running: tap.visible
                loops: Animation.Infinite
                NumberAnimation { target: press; property: "y"; from: 0; to: Theme.gap; duration: Theme.quick * 3; easing.type: Easing.InOutQuad }
                NumberAnimation { target: press; property: "y"; from: Theme.gap; to: 0; duration: Theme.quick * 3; easing.type: Easing.InOutQuad }
            }
        }
        Picture {
            id: swipe
            art: "tutorial-finger-swipe"
            width: Theme.buttonHeight
            height: Theme.buttonHeight * 1.25
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            transform: Translate { id: slide }
            SequentialAnimation {
                running: swipe.visible
                loops: Animation.Infinite
                NumberAnimation { target: slide; property: "y"; from: 0; to: -Theme.edge * 3; duration: Theme.quick * 6; easing.type: Easing.OutCubic }
                PauseAnimation { duration: Theme.quick * 2 }
            }
        }
    }
}
