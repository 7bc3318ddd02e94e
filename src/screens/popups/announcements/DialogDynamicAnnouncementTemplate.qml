import QtQuick
import Kestrova.Engine
import Kestrova.Screens.Popups
import Kestrova.Ui

DialogDynamicAnnouncement {
    id: root

    readonly property size wanted: root.nativeSize.width > 0 ? root.nativeSize : Qt.size(912, 1216)
    // A large picture shrinks, so that the buttons stay within reach.
    readonly property real fit: Math.min(1, (root.width - 2 * Theme.edge) / root.wanted.width,
                                         (root.height - 4 * Theme.buttonHeight) / root.wanted.height)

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
        anchors { centerIn: parent; verticalCenterOffset: okay.visible ? -Theme.buttonHeight / 2 : 0 }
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
    }
    PrimaryButton {
        id: okay
        anchors { top: flyer.bottom; topMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
        width: 912
        textKey: "TXT_OK"
    }
}
