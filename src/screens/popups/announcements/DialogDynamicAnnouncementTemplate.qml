import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogDynamicAnnouncement {
    id: root

    readonly property size wanted: root.nativeSize.width > 0 ? root.nativeSize : Qt.size(912, 1216)
    // A large picture shrinks to leave some of the background around it, which closes the dialog when tapped.
    readonly property real fit: Math.min(1, (root.width - 2 * Theme.edge) / root.wanted.width,
                                         (root.height - 2 * Theme.buttonHeight) / root.wanted.height)

    closeButton: close
    okayButton: okay
    closeFromBackgroundButton: scrim
    backgroundImage: flyer
    preAppearAnimations: [fadeIn, grow]
    preDisappearAnimations: [fadeOut]

    FadeAnimation { id: fadeIn; targetTransform: root; duration: 0.14 }
    ScaleAnimation { id: grow; targetTransform: flyer; fromScale: 0.88; duration: 0.24; ease: Easing.OutBack }
    FadeAnimation { id: fadeOut; targetTransform: root; fromOpacity: root.opacity; toOpacity: 0; duration: 0.12 }
    Scrim { id: scrim }
    Picture {
        id: flyer
        anchors.centerIn: parent
        width: root.wanted.width * root.fit
        height: root.wanted.height * root.fit
        radius: Theme.radiusLarge
        placeholder: "popup-flyer"

        InputBlocker {}
        IconButton {
            id: close
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            icon: "close"
            textKey: "TXT_CLOSE"
            color: Theme.alpha(Theme.night, 0.5)
        }
        // On the picture's foot, below its lettering, so that it reads as the flyer's own button.
        PrimaryButton {
            id: okay
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
            textKey: "TXT_OK"
        }
    }
}
