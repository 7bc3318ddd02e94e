import QtQuick
import Kestrova.Ui

BackgroundManager {
    mainBackgroundController: looks
    anchors.fill: parent

    MainBackgroundController {
        id: looks
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.night }
        BackgroundLook { tone: Theme.info; strength: 0.035 }
        BackgroundLook { tone: Theme.gold; strength: 0.16; shown: looks.legend }
        BackgroundLook { tone: Theme.info; strength: 0.45; shown: looks.freeKickBlue }
    }
}
