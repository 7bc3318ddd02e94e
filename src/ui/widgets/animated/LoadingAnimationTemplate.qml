import QtQuick
import Kestrova.Engine
import Kestrova.Ui

LoadingAnimation {
    mImage: picture
    speed: 0.3
    loop: true
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Picture { id: picture; anchors.fill: parent; placeholder: "loading-0"; tint: Theme.action }
}
