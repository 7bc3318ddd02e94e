import QtQuick
import Kestrova.Screens.Adverts
import Kestrova.Ui

DialogWatchAndWin {
    id: root

    preDisappearAnimations: [fade]

    FadeAnimation { id: fade; targetTransform: root; fromOpacity: 1; toOpacity: 0; duration: 0.12 }
    Scrim { visible: root.waiting }
    Spinner { visible: root.waiting; anchors.centerIn: parent }
}
