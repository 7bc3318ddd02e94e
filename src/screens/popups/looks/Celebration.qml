import QtQuick
import QtQuick.Layouts
import Kestrova.Engine
import Kestrova.Ui

// A prize that springs up before a shine, with a burst of confetti.
Item {
    id: root

    property alias art: prize.art
    readonly property alias picture: prize
    property bool festive: true

    z: 1
    implicitHeight: 432
    Layout.fillWidth: true

    Picture {
        anchors.centerIn: parent
        width: root.height * 1.25
        height: root.height * 1.25
        visible: root.festive
        art: "reward-shine"

        NumberAnimation on rotation { from: -45; to: 0; duration: 2400; easing.type: Easing.OutCubic }
    }
    Picture {
        id: prize
        anchors.centerIn: parent
        width: root.height * 0.9
        height: root.height * 0.9

        NumberAnimation on scale { from: 0.4; to: 1; duration: 520; easing.type: Easing.OutBack }
    }
    Confetti {
        anchors.centerIn: parent

        NumberAnimation on progress { running: root.festive; from: 0; to: 1; duration: 2200 }
        scale: root.festive ? 1 : 0
    }
}
